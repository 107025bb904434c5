/*
 * Registers the interface's component types, each under the name by which level data refers to it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/Text.h"

void RegisterUiTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    // The strings are a contract with the data: changing one leaves existing data naming a type
    // that is no longer registered, whatever the C++ class is called.
    components.Register<engine::ui::Canvas>("Canvas");
    components.Register<engine::ui::Rect>("Rect");
    components.Register<engine::ui::Group>("Group");
    // Named so that references can ask for "any graphic" ("@Panel/Icon:Graphic").
    components.Register<engine::ui::Graphic>("Graphic");
    // Derived types need entries of their own: Text is a Graphic and ScrollView a Mask, yet data
    // names them separately.
    components.Register<engine::ui::Text>("Text");
    components.Register<engine::ui::Image>("Image");
    components.Register<engine::ui::Button>("Button");
    components.Register<engine::ui::Mask>("Mask");
    components.Register<engine::ui::VerticalLayout>("VerticalLayout");
    components.Register<engine::ui::ScrollView>("ScrollView");
}
