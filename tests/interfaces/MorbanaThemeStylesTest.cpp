/*
 * Checks what the theme gives controls once they are on a stage: skins, paddings, fonts and touch
 * sizes, chosen by style name. The fixture supplies the stage and a theme for 320 dpi; styled()
 * makes a control, names its styles, adds it and runs a frame, and the tests then read the
 * finished control back. Skins are compared by the atlas region their texture covers. Most
 * expected sizes are written at the reference size and multiplied by s(); fonts that the theme
 * rounds to whole sizes are the exception. Text formats can be shared between controls, so some
 * tests compare the format objects themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../platform/display/DisplayTestSupport.hpp"
#include "ThemeTestSupport.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/CalloutPopUpContentManager.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/Scale9Image.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/TextRenderer.hpp"
#include "platform/ui/ToggleSwitch.hpp"
#include "platform/ui/VerticalCenteredPopUpContentManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

using namespace tavorin;
using interfaces::MorbanaTheme;
using interfaces::support::ThemeAssets;
using platform::display::HAlign;
using platform::display::TouchPhase;
namespace ui = platform::ui;

namespace {

class MorbanaThemeStylesTest : public interfaces::support::ThemeTest {
protected:
    // The style names go on before the control joins the stage, so they are there when the theme
    // dresses it. The stage holds the control as its child, so a caller may drop the returned
    // pointer and the control stays alive.
    template <class T>
    std::shared_ptr<T> styled(std::vector<std::string> styleNames = {}) {
        auto control = std::make_shared<T>();
        for (const auto& name : styleNames) control->addStyleName(name);
        stage->addChild(control);
        frame();
        return control;
    }
    // The texture a skin shows, sliced or whole.
    static platform::display::Texture textureOf(const platform::display::DisplayObject* skin) {
        // A null skin fails both casts and ends in the empty texture, so a control without a
        // background needs no check of its own before the call.
        if (const auto* nine = dynamic_cast<const ui::Scale9Image*>(skin)) return nine->texture();
        if (const auto* image = dynamic_cast<const platform::display::Image*>(skin)) return image->texture();
        return {};
    }
    // False also for an empty texture and for a name the atlas lacks, so an EXPECT_FALSE on it
    // proves only that this region is not shown, not that another one is.
    static bool shows(const platform::display::DisplayObject* skin, const std::string& region) {
        return ThemeAssets::same(textureOf(skin), region);
    }
    // Read from the current theme at each call, so the value changes after rebuildTheme. For the
    // fixture's screen it is 320 / 350 = 0.914, and a padding of 20 becomes 18.29.
    float s() const { return static_cast<float>(theme->Scale()); }
};

// Walks the tree depth first and lists an object before its children. The pointers are borrowed
// and hold only as long as the tree does.
std::vector<const ui::TextRenderer*> textsIn(const platform::display::DisplayObject& object) {
    std::vector<const ui::TextRenderer*> found;
    if (const auto* text = dynamic_cast<const ui::TextRenderer*>(&object)) found.push_back(text);
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            for (const auto* t : textsIn(*child)) found.push_back(t);
    return found;
}

}  // namespace

// Takes one button per style through up, pressed and disabled. The two orange styles share skins
// and paddings and differ only in label size, 33 against 24, which is 30.17 against 21.94 on this
// screen. The default button has one skin for all three states, so its later checks prove that
// nothing changes.
TEST_F(MorbanaThemeStylesTest, ButtonsShowTheSkinsOfTheirStyleInEachState) {
    const struct {
        const char* style;
        const char* up;
        const char* down;
        const char* disabled;
        float labelSize, padTop, padLeft, gap;
    } cases[] = {
        {"", "ButtonUp", "ButtonUp", "ButtonUp", 24, 8, 16, 12},
        {"OrangeButton", "OrangeButtonUp", "OrangeButtonDown", "OrangeButtonDisable", 33, 20, 25, 20},
        {"OrangeButtonSmall", "OrangeButtonUp", "OrangeButtonDown", "OrangeButtonDisable", 24, 20, 25, 20},
        // No button style of that name: the default button.
        {"Tutorial", "ButtonUp", "ButtonUp", "ButtonUp", 24, 8, 16, 12},
    };
    for (const auto& c : cases) {
        // An empty string in the table stands for no style name at all; passed on as it is, it
        // would add an empty name to the button.
        auto button = styled<ui::Button>(c.style[0] ? std::vector<std::string>{c.style} : std::vector<std::string>{});
        button->setLabel("Evolve");
        frame();
        EXPECT_TRUE(shows(button->currentSkin(), c.up)) << c.style;
        EXPECT_FLOAT_EQ(button->fontStyles()->size(), c.labelSize * s()) << c.style;
        EXPECT_FLOAT_EQ(button->paddingTop(), c.padTop * s()) << c.style;
        EXPECT_FLOAT_EQ(button->paddingLeft(), c.padLeft * s()) << c.style;
        EXPECT_FLOAT_EQ(button->gap(), c.gap * s()) << c.style;
        EXPECT_FLOAT_EQ(button->minTouchWidth(), 88 * s()) << c.style;
        // A lower bound, since the label and paddings may make the button taller: 60 x 0.914 =
        // 54.86.
        EXPECT_GE(button->actualHeight(), 60 * s()) << c.style;

        // The touch is given in global coordinates, so the button's own centre is converted first.
        // It is measured after the frame that followed setLabel, when the size takes the text into
        // account.
        const auto centre = button->localToGlobal({button->actualWidth() / 2, button->actualHeight() / 2});
        touch(1, TouchPhase::Began, centre.x, centre.y);
        frame();
        EXPECT_TRUE(shows(button->currentSkin(), c.down)) << c.style << " pressed";
        // The finger lifts before the button is disabled, so the last skin is not checked during a
        // press and touch id 1 is free for the next case.
        touch(1, TouchPhase::Ended, centre.x, centre.y);
        button->setEnabled(false);
        frame();
        EXPECT_TRUE(shows(button->currentSkin(), c.disabled)) << c.style << " disabled";
        // Clears the stage for the next case, whose touch must not meet an earlier button.
        button->removeFromParent(true);
    }
}

// The expected area is the atlas drawing cut in by a margin that is multiplied by 0.8, the atlas
// factor the fixture passes to the theme. A margin of 18 gives 14.4 pixels on the left, 16 gives
// 12.8 at the top, and 173 x 51 leaves 138.4 x 40.8. This factor is not the interface scale, so
// s() plays no part.
TEST_F(MorbanaThemeStylesTest, TheGlossyButtonShowsItsDrawingWithoutTheGlow) {
    auto button = styled<ui::Button>({"GlossyButton"});
    const auto texture = textureOf(button->currentSkin());
    const auto drawing = ThemeAssets::atlas()->getTexture("GlossyButton").region();
    EXPECT_FLOAT_EQ(texture.region().x, drawing.x + 18 * 0.8f);
    EXPECT_FLOAT_EQ(texture.region().y, drawing.y + 16 * 0.8f);
    EXPECT_FLOAT_EQ(texture.region().width, 173 * 0.8f);
    EXPECT_FLOAT_EQ(texture.region().height, 51 * 0.8f);
    button->setEnabled(false);
    frame();
    // The disabled drawing has its own place in the atlas, and the same margin is measured from
    // there.
    const auto disabled = ThemeAssets::atlas()->getTexture("GlossyButtonDisabled").region();
    EXPECT_FLOAT_EQ(textureOf(button->currentSkin()).region().x, disabled.x + 18 * 0.8f);
}

// Tutorial is a style for labels although buttons have none of that name. The heading's size is
// divided by the scale in the table because the loop multiplies every size by it, which brings it
// back to 29. Its std::nullopt means an alignment left unset, which is not the same as Left.
TEST_F(MorbanaThemeStylesTest, EachLabelStyleHasItsOwnFormat) {
    const struct {
        const char* style;
        const char* font;
        float size;
        std::optional<HAlign> align;
        std::uint32_t disabledColor;
    } cases[] = {
        {"", "BM_Roboto", 26, HAlign::Left, 0x8A8A8A},
        {"Label_Center", "BM_Roboto", 26, HAlign::Center, 0x8A8A8A},
        {"Tutorial", "BM_Roboto", 26, HAlign::Center, 0xE5E5E5},
        // The heading's size is rounded: 32 x 0.914 = 29.3.
        {"heading-label", "BM_Prototype", 29 / static_cast<float>(kScale), std::nullopt, 0xE5E5E5},
    };
    for (const auto& c : cases) {
        auto label = styled<ui::Label>(c.style[0] ? std::vector<std::string>{c.style} : std::vector<std::string>{});
        EXPECT_EQ(label->fontStyles()->font(), c.font) << c.style;
        EXPECT_FLOAT_EQ(label->fontStyles()->size(), c.size * s()) << c.style;
        EXPECT_EQ(label->fontStyles()->align(), c.align) << c.style;
        EXPECT_EQ(label->disabledFontStyles()->color(), c.disabledColor) << c.style;
    }
    // The table spells the heading's name out; this ties the literal to the toolkit's constant, so
    // a changed constant fails here.
    ASSERT_EQ(ui::StyleNames::Label_Heading, "heading-label");
}

// The order centred, plain, centred matters: if both styles wrote their alignment into one shared
// format, the plain label would turn the first one to Left. The last two checks compare the format
// objects by pointer: centred labels share one, and the default label has another.
TEST_F(MorbanaThemeStylesTest, ACentredAndADefaultLabelKeepTheirAlignmentsWhicheverComesFirst) {
    auto centred = styled<ui::Label>({MorbanaTheme::LABEL_CENTER});
    auto plain = styled<ui::Label>();
    auto secondCentred = styled<ui::Label>({MorbanaTheme::LABEL_CENTER});
    EXPECT_EQ(centred->fontStyles()->align(), HAlign::Center);
    EXPECT_EQ(plain->fontStyles()->align(), HAlign::Left);
    EXPECT_EQ(secondCentred->fontStyles(), centred->fontStyles());
    EXPECT_NE(plain->fontStyles(), centred->fontStyles());
}

TEST_F(MorbanaThemeStylesTest, PanelsTakeTheirBackgroundByStyleAndDerivedClassesNeedTheirOwnRegistration) {
    // Adds nothing to Panel but a type of its own. The theme goes by the exact class, so this
    // panel gets neither the green background nor the left padding.
    struct GamePanel : ui::Panel {};
    auto green = styled<ui::Panel>();
    auto glossy = styled<ui::Panel>({"GlossyPanel"});
    auto derived = styled<GamePanel>();
    // Child 0 is the lowest in the panel's display list, which is where the background lies.
    EXPECT_TRUE(shows(green->getChildAt(0).get(), "PanelGreen"));
    EXPECT_EQ(green->horizontalScrollPolicy(), ui::Scroller::ScrollPolicy::Off);
    EXPECT_EQ(green->verticalScrollPolicy(), ui::Scroller::ScrollPolicy::Off);
    EXPECT_FLOAT_EQ(green->paddingTop(), 0);
    EXPECT_FLOAT_EQ(green->paddingLeft(), 20 * s());
    EXPECT_TRUE(shows(glossy->getChildAt(0).get(), "GlossyPanel"));
    EXPECT_EQ(glossy->verticalScrollPolicy(), ui::Scroller::ScrollPolicy::Auto) << "not set by the glossy style";
    EXPECT_FLOAT_EQ(glossy->paddingBottom(), 20 * s());
    EXPECT_FALSE(shows(derived->getChildAt(0).get(), "PanelGreen"));
    EXPECT_FLOAT_EQ(derived->paddingLeft(), 0);
}

TEST_F(MorbanaThemeStylesTest, ThePanelHeaderWrapsItsTitleInTheHeaderFormat) {
    auto panel = styled<ui::Panel>({"GlossyPanel"});
    panel->setTitle("Evolve");
    frame();
    auto* header = dynamic_cast<ui::Header*>(panel->header());
    ASSERT_NE(header, nullptr);
    EXPECT_FLOAT_EQ(header->paddingTop(), 14 * s());
    EXPECT_EQ(header->titleRenderer().format()->font(), "BM_Prototype");
    // This size is already scaled and rounded, so it is not multiplied by s(), unlike the padding
    // above, 14 x 0.914 = 12.8.
    EXPECT_FLOAT_EQ(header->titleRenderer().format()->size(), 29);
    EXPECT_TRUE(header->titleRenderer().wordWrap());
}

// The shared record is changed on both sides of the moment the input joins the stage: 28 before,
// 44 after. The prompt holds the record itself and so shows 44. The editor has a format of its own
// that took the 28 and is not touched by the later change.
TEST_F(MorbanaThemeStylesTest, TheNameInputsEditorKeepsTheSizeSetBeforeItJoinedThePromptFollowsTheRecord) {
    MorbanaTheme::VictimNameTextFormat->setSize(28);
    auto input = std::make_shared<ui::TextInput>();
    input->setPrompt("Name your victim");
    stage->addChild(input);
    frame();
    MorbanaTheme::VictimNameTextFormat->setSize(44);
    frame();
    int prompts = 0, editors = 0;
    for (const auto* text : textsIn(*input)) {
        // Pointer identity tells the two apart: the shared record marks the prompt, another format
        // marks the editor, and renderers without a format are passed over.
        if (text->format() == MorbanaTheme::VictimNameTextFormat) {
            ++prompts;
            EXPECT_FLOAT_EQ(text->fontSize(), 44);
        } else if (text->format()) {
            ++editors;
            EXPECT_FLOAT_EQ(text->format()->size(), 28);
            EXPECT_EQ(text->format()->align(), HAlign::Center);
            EXPECT_EQ(text->format()->color(), 0x000000u);
        }
    }
    // Without these counts the loop would pass even if it found no text at all.
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(editors, 1);
    EXPECT_FLOAT_EQ(input->minTouchHeight(), 88 * s());
}

TEST_F(MorbanaThemeStylesTest, ThePickerListOpensCentredOnAPhoneAndInACalloutOnATablet) {
    auto phonePicker = styled<ui::PickerList>();
    // The manager comes back as a reference; casting its address gives null for another type,
    // where casting the reference would throw.
    auto* centred = dynamic_cast<ui::VerticalCenteredPopUpContentManager*>(&phonePicker->popUpContentManager());
    EXPECT_NE(centred, nullptr);
    EXPECT_TRUE(shows(phonePicker->list().getChildAt(0).get(), "Callout/CalloutBack"));
    EXPECT_FLOAT_EQ(phonePicker->list().paddingTop(), 8 * s());
    EXPECT_TRUE(shows(phonePicker->button().currentSkin(), "ButtonUp")) << "the picker's own button is a default button";

    // styled() adds to the fixture's stage, so the picker for this one is added by hand. 768
    // pixels at 132 dpi give a scale of 68 / 220, which makes the 560 minimum width 173.1 and the
    // 528 maximum height 163.2.
    platform::display::Stage tabletStage(clock, 1024, 768);
    rebuildTheme(tabletStage, 132);
    auto tabletPicker = std::make_shared<ui::PickerList>();
    tabletStage.addChild(tabletPicker);
    EXPECT_NE(dynamic_cast<ui::CalloutPopUpContentManager*>(&tabletPicker->popUpContentManager()), nullptr);
    EXPECT_FLOAT_EQ(tabletPicker->list().minWidth(), 560 * static_cast<float>(theme->Scale()));
    EXPECT_FLOAT_EQ(tabletPicker->list().maxHeight(), 528 * static_cast<float>(theme->Scale()));
}

TEST_F(MorbanaThemeStylesTest, PickerItemsHaveNoBackgroundAndDimWhilePressed) {
    auto picker = styled<ui::PickerList>();
    picker->setDataProvider({{"English", {}}, {"Français", {}}, {"Deutsch", {}}});
    picker->openList();
    // The opened list gets a few frames to build its renderers, and the asserts stop the test
    // before a null item is used.
    frames(3);
    ASSERT_GT(picker->list().rendererCount(), 0);
    ui::DefaultListItemRenderer* item = picker->list().rendererFor(0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->hasStyleName(MorbanaTheme::COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER));
    EXPECT_EQ(item->currentSkin(), nullptr);
    EXPECT_FLOAT_EQ(item->fontStyles()->size(), 30 * s());
    EXPECT_FLOAT_EQ(item->paddingLeft(), 32 * s());
    EXPECT_FLOAT_EQ(item->paddingRight(), 24 * s());
    EXPECT_GE(item->actualHeight(), 88 * s());
    const auto centre = item->localToGlobal({item->actualWidth() / 2, item->actualHeight() / 2});
    touch(7, TouchPhase::Began, centre.x, centre.y);
    frame();
    // Read from the label's renderer, not from fontStyles(), because the renderer holds the format
    // in use for the current state. The finger is still down here; the colour changes while the
    // size stays 30 x 0.914 = 27.43.
    EXPECT_EQ(item->labelRenderer().format()->color(), 0x8A8A8Au);
    EXPECT_FLOAT_EQ(item->labelRenderer().format()->size(), 30 * s());
}

TEST_F(MorbanaThemeStylesTest, TheToggleSwitchHasTheCalloutTrackAndADefaultButtonThumb) {
    auto toggle = styled<ui::ToggleSwitch>();
    EXPECT_TRUE(shows(toggle->onTrack().currentSkin(), "Callout/CalloutBack"));
    // The track keeps its skin when disabled, and the thumb still shows ButtonUp because the
    // default button has that one skin for its disabled state too.
    toggle->setEnabled(false);
    frame();
    EXPECT_TRUE(shows(toggle->onTrack().currentSkin(), "Callout/CalloutBack"));
    EXPECT_TRUE(shows(toggle->thumb().currentSkin(), "ButtonUp"));
}

TEST_F(MorbanaThemeStylesTest, AScrollContainersBarGetsTheThinThumb) {
    auto scroller = styled<ui::ScrollContainer>();
    // The theme pads the bar at the top and right, 4 x 0.914 = 3.66, and leaves the left alone.
    ui::SimpleScrollBar& bar = scroller->verticalScrollBar();
    EXPECT_EQ(bar.direction(), ui::SimpleScrollBar::Direction::Vertical);
    EXPECT_TRUE(shows(bar.thumb().currentSkin(), "ScrollThumb"));
    EXPECT_FLOAT_EQ(bar.paddingTop(), 4 * s());
    EXPECT_FLOAT_EQ(bar.paddingRight(), 4 * s());
    EXPECT_FLOAT_EQ(bar.paddingLeft(), 0) << "the kit's own";
    EXPECT_FLOAT_EQ(bar.thumb().paddingTop(), 0) << "the default button style never reaches the thumb";
}

TEST_F(MorbanaThemeStylesTest, EveryRegionTheStylesNameIsInTheAtlas) {
    // The capture starts before the theme is rebuilt, so messages from building it count as well
    // as those from dressing the controls.
    platform::display::support::LogCapture log;
    rebuildTheme(*stage, kDpi);
    // Each control makes the theme fetch the regions of its style. A style that names a new region
    // needs a control in this list to be covered.
    styled<ui::Button>({"GlossyButton"});
    styled<ui::Button>({"OrangeButton"});
    styled<ui::ToggleSwitch>();
    styled<ui::PickerList>();
    styled<ui::Panel>();
    styled<ui::Panel>({"GlossyPanel"});
    styled<ui::ScrollContainer>();
    styled<ui::TextInput>();
    // The callout needs a control on the stage to point at, so this label is kept in a variable
    // while the others are dropped.
    auto origin = styled<ui::Label>();
    ui::Callout::show(std::make_shared<ui::Label>("tip"), *origin);
    frame();
    EXPECT_EQ(log.count("ThemeTextures"), 0);
}
