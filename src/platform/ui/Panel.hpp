#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ScrollContainer.hpp"

namespace tavorin::platform::ui {

class Header;

// A scroll container with a header above its content (a Header with the title, unless a
// factory makes something else) and an optional footer below it. The paddings are around the
// content; header and footer span the panel's whole width, and the background skin covers all.
class Panel : public ScrollContainer {
public:
    using PartFactory = std::function<std::shared_ptr<Control>()>;

    Panel();

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // Replaces the header at once with one the factory makes (it is then styled as a part);
    // the title goes to it when it is a Header.
    void setHeaderFactory(PartFactory factory);
    void setFooterFactory(PartFactory factory);
    Control* header() const { return header_.get(); }
    Control* footer() const { return footer_.get(); }

    void Dispose() override;

protected:
    void draw() override;

private:
    void replace(std::shared_ptr<Control>& slot, std::shared_ptr<Control> part, const std::string& styleName);

    std::string title_;
    std::shared_ptr<Control> header_;
    std::shared_ptr<Control> footer_;
};

}  // namespace tavorin::platform::ui
