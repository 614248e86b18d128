#pragma once
// The table from control kind to widget: the one place that says which widget stands for
// which control.
#include "ui_qt/control_binding.h"

#include <memory>

namespace recv::ui_qt {

std::unique_ptr<TControlBinding> MakeBinding(TFormView& view, TControl& control);

}  // namespace recv::ui_qt
