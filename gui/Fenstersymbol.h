// The window's icon: a small 32 x 32 picture of a grid with three signal colours.
#pragma once

#include <QIcon>

QIcon Fenstersymbol();
