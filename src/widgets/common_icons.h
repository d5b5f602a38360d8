#pragma once

#include <QIcon>

namespace velquin::widgets {

/// The icons that several windows show. Each feature draws its others itself (icon.h).
enum class CommonIcon {
    Program,
    Close,
    Minimize,
    Help,
    First,
    Previous,
    Next,
    Last,
    Up,
    Down,
    Add,
    Delete,
    Edit,
    Save,
    Import,
    Folder,
    Picture,
};

QIcon commonIcon(CommonIcon icon);

} // namespace velquin::widgets
