#pragma once

#include "tjumperframe.h"

#include <memory>

class TThreeJumperPrivate;

// One three-pin jumper position. A click steps the jumper from off to the
// left pair, the right pair and off again; with AllowOpen cleared it only
// moves between the two pairs. No radio group: the parent plays no part.
//
// LeftFor and RightFor tie the jumper to its panel's list (the panel's
// List): the entries, 0-based and comma-separated ("1,3"), for which it sits
// on the left or the right pair; it is off for the others.
class SETUPCTRLS_EXPORT TThreeJumper : public TJumperFrame {
    Q_OBJECT
    Q_PROPERTY(TJumperState JumperState READ JumperState WRITE setJumperState NOTIFY jumperStateChanged)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)
    Q_PROPERTY(QString LeftPairName READ LeftPairName WRITE setLeftPairName)
    Q_PROPERTY(QString RightPairName READ RightPairName WRITE setRightPairName)
    Q_PROPERTY(QString LeftFor READ LeftFor WRITE setLeftFor)
    Q_PROPERTY(QString RightFor READ RightFor WRITE setRightFor)
public:
    // Where the jumper of a three-pin header sits: off, over pins 1 and 2
    // (the left pair of the upright drawing) or over pins 2 and 3.
    enum TJumperState : std::uint8_t { jsOpen, jsLeft, jsRight };
    Q_ENUM(TJumperState)

    explicit TThreeJumper(QWidget *parent = nullptr);
    ~TThreeJumper() override;

    TJumperState JumperState() const;
    // jsOpen is refused while AllowOpen is false.
    void SetJumperState(TJumperState value);
    bool AllowOpen() const;
    // Clearing it moves an open jumper onto the left pair.
    void SetAllowOpen(bool value);
    // The state a click steps from into the present one.
    TJumperState PreviousState() const;

    // How the state reads out: "open" or the name of the bridged pair, by
    // default "pins 1 and 2" and "pins 2 and 3"; a board names them after
    // what they connect.
    QString StateText() const override;
    const QString &LeftPairName() const;
    void SetLeftPairName(const QString &value);
    const QString &RightPairName() const;
    void SetRightPairName(const QString &value);

    void setJumperState(TJumperState value) { SetJumperState(value); }
    void setAllowOpen(bool value) { SetAllowOpen(value); }
    void setLeftPairName(const QString &value) { SetLeftPairName(value); }
    void setRightPairName(const QString &value) { SetRightPairName(value); }
    const QString &LeftFor() const;
    void setLeftFor(const QString &value);
    const QString &RightFor() const;
    void setRightFor(const QString &value);

signals:
    void jumperStateChanged(TThreeJumper::TJumperState state);

protected:
    void Click() override;
    void DrawPicture(QPainter &canvas, int width, int height) override;
    QStringList EntryEditsUnderWay() const override;
    void EndEntryEdits(bool keep) override;

private:
    // The private class draws with the drawing helpers of TJumperFrame.
    friend class TThreeJumperPrivate;

    const std::unique_ptr<TThreeJumperPrivate> d;
};

using TJumperState = TThreeJumper::TJumperState;
using enum TThreeJumper::TJumperState;
