// Registration of the program's resources with the layer.
#include "resources/resources.h"

#include "platform/kernel/resources.h"
#include "resources/app_icon.h"
#include "resources/dialog_templates.h"

namespace {

// String 2001: the version text shown in the dialogs' captions.
constexpr uint16_t version_string_id = 2001;
constexpr const char* version_text = "4.0.3.7";

}  // namespace

void register_resources() {
    kernel::register_string(version_string_id, version_text);
    kernel::register_dialog(resources::options_dialog());
    kernel::register_dialog(resources::more_options_dialog());
    kernel::register_dialog(resources::bitmaps_dialog());
    kernel::register_dialog(resources::setup_password_dialog());
    kernel::register_dialog(resources::password_dialog());
    kernel::register_icon(resources::app_icon());
}
