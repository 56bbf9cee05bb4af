#pragma once

#include "tjumperframe.h"

#include <memory>

class TTwoJumperPrivate;

// One two-pin jumper position: a bare header (open) or one bridged by a
// jumper (closed). A click fits or removes the jumper; on an option panel
// with RadioEnabled set, the panel's two-pin jumpers act as a radio group.
//
// ClosedFor ties the jumper to its panel's list (the panel's List): the
// entries, 0-based and comma-separated ("2,3"), for which it is fitted.
class SETUPCTRLS_EXPORT TTwoJumper : public TJumperFrame {
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE setClosed NOTIFY closedChanged)
    Q_PROPERTY(QString ClosedFor READ ClosedFor WRITE setClosedFor)
public:
    explicit TTwoJumper(QWidget *parent = nullptr);
    ~TTwoJumper() override;

    bool Closed() const;
    void SetClosed(bool value);
    void setClosed(bool value) { SetClosed(value); }
    // "fitted" or "open", as a technician says of a jumper.
    QString StateText() const override;
    const QString &ClosedFor() const;
    void setClosedFor(const QString &value);

signals:
    void closedChanged(bool closed);

protected:
    void Click() override;
    void DrawPicture(QPainter &canvas, int width, int height) override;
    QStringList EntryEditsUnderWay() const override;
    void EndEntryEdits(bool keep) override;

private:
    // The private class draws with the drawing helpers of TJumperFrame.
    friend class TTwoJumperPrivate;

    const std::unique_ptr<TTwoJumperPrivate> d;
};
