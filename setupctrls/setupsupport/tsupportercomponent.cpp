#include "tsupportercomponent.h"
#include "tsupportercomponent_p.h"

#include "tdesignmode.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"

#include <QPainter>

TSupporterComponent::TSupporterComponent(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TSupporterComponentPrivate>())
{
    resize(DesignSide, DesignSide);
    // Shown only where a form designer shows it for editing.
    hide();
}

// Every form built from a form file starts it hidden, as the constructor
// leaves it; on a form being edited it is shown for editing.
void TSupporterComponent::Loaded()
{
    if (TDesignMode::IsDesigning(this)) {
        show();
        return;
    }
    if (d->FSupporter)
        return;
    d->FSupporter = new TSetupSupporter(this);
    d->FSupporter->setObjectName(objectName());
    TSetupSupporterPrivate::Of(*d->FSupporter).FSettings = d->FSettings;
}

// A framed box with a question mark, the sign of the help it brings.
void TSupporterComponent::paintEvent(QPaintEvent *)
{
    if (!TDesignMode::IsDesigning(this))
        return;
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, QColor(0xFF, 0xF4, 0xC0));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawRect(box);
    painter.drawRect(box.adjusted(2, 2, -2, -2));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(8, height() * 2 / 3));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

TSupporterComponent::~TSupporterComponent() = default;

#define SETTING_ACCESSORS(Type, Param, Name)                                                                           \
    SETUPCTRLS_SUPPORTER_SETTING_ACCESSORS(TSupporterComponent, Type, Param, Name)
SETUPCTRLS_SUPPORTER_SETTINGS(SETTING_ACCESSORS)
#undef SETTING_ACCESSORS

TSetupSupporter *TSupporterComponent::Supporter() const
{
    return d->FSupporter;
}
