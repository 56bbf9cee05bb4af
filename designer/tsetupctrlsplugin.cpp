/*
 * A table describes each component to Qt Designer, and the constructor turns every row into one
 * TComponentPlugin, which answers Qt Designer's questions from that row. The plugin object owns
 * these and hands out the same list at each call. A further component needs a row here, with its
 * header and icon named after the class.
 */
#include "tsetupctrlsplugin.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tcomponentplugin.h"
#include "tradiopanel.h"
#include "tsupportercomponent.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

namespace {

const QString Group = QStringLiteral("Board Setup Components");

// Gives each class a plain function that fits TFactory, since a table entry cannot point to a
// constructor. The new widget belongs to the parent it is given.
template <typename T>
QWidget *Create(QWidget *parent)
{
    return new T(parent);
}

// The fields follow the order of TDescription. ClassName also yields the file names: TTwoJumper
// asks for ttwojumper.h and the icon ttwojumper.png. The property texts are put into domXml() as
// they stand, so they must be well-formed XML. A row that ends at its factory gets the empty
// PlacedProperties.
const TComponentPlugin::TDescription Components[] = {
    {"TBoardImage", "Board photograph that carries the highlight circles", QSize(105, 105), true,
     "<stringpropertyspecification name=\"Picture\" notr=\"true\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"First\" notr=\"true\" type=\"objectname\"/>"
     "<stringpropertyspecification name=\"Menu\" notr=\"true\" type=\"objectname\"/>",
     &Create<TBoardImage>},
    {"TBoardHighlight", "Highlight circle over a connector or jumper block", QSize(65, 65), false,
     "<stringpropertyspecification name=\"Title\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"RadioPanel\" notr=\"true\" type=\"objectname\"/>",
     &Create<TBoardHighlight>},
    {"TRadioPanel", "Option panel: description lines and setting controls of a highlight's popup", QSize(194, 100),
     true,
     "<stringpropertyspecification name=\"Lines\" type=\"multiline\"/>"
     "<stringpropertyspecification name=\"List\" notr=\"true\" type=\"objectname\"/>",
     &Create<TRadioPanel>},
    {"TTwoJumper", "Two-pin jumper, open or closed", QSize(34, 18), false,
     "<stringpropertyspecification name=\"Caption\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"ClosedFor\" notr=\"true\" type=\"singleline\"/>",
     &Create<TTwoJumper>},
    {"TThreeJumper", "Three-pin jumper: open, pins 1 and 2, or pins 2 and 3", QSize(43, 18), false,
     "<stringpropertyspecification name=\"Caption\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"LeftPairName\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"RightPairName\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"LeftFor\" notr=\"true\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"RightFor\" notr=\"true\" type=\"singleline\"/>",
     &Create<TThreeJumper>},
    {"TSupporterComponent", "Setup supporter: the help, title and support windows, invisible at run time",
     QSize(TSupporterComponent::DesignSide, TSupporterComponent::DesignSide), false,
     "<stringpropertyspecification name=\"CompanyName\" notr=\"true\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"CardNameA\" notr=\"true\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"CardNameB\" notr=\"true\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"CallHow\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"HelpFile\" notr=\"true\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"SupportText\" type=\"multiline\"/>"
     "<stringpropertyspecification name=\"TitleText\" type=\"singleline\"/>"
     "<stringpropertyspecification name=\"NotFoundText\" type=\"singleline\"/>",
     &Create<TSupporterComponent>,
     // A board is mostly one card, not a series of them.
     "  <property name=\"bSeries\"><bool>false</bool></property>\n"},
};

} // namespace

TSetupCtrlsPlugin::TSetupCtrlsPlugin(QObject *parent)
    : QObject(parent)
{
    // Each plugin is a child of this object and is deleted with it; the list only points to them.
    // The rows' order becomes the order of the list.
    for (const TComponentPlugin::TDescription &component : Components)
        FComponents.append(new TComponentPlugin(component, Group, this));
}

QList<QDesignerCustomWidgetInterface *> TSetupCtrlsPlugin::customWidgets() const
{
    return FComponents;
}
