#include "tsupportercomponent.h"
#include "tsupportercomponent_p.h"

#include "tdesignmode.h"
#include "tsetupsupporter.h"

#include <QMetaProperty>
#include <QPainter>

namespace {

// Copies every setting that both objects publish under one name.
void CopySettings(const QObject &from, QObject &to)
{
    const QMetaObject *meta = from.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (to.metaObject()->indexOfProperty(property.name()) >= 0)
            to.setProperty(property.name(), property.read(&from));
    }
}

} // namespace

TSupporterComponent::TSupporterComponent(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TSupporterComponentPrivate>())
{
    const TSetupSupporter defaults;
    CopySettings(defaults, *this);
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
    CopySettings(*this, *d->FSupporter);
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

TSetupSupporter *TSupporterComponent::Supporter() const
{
    return d->FSupporter;
}
