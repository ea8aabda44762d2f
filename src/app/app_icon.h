#pragma once
#include <QIcon>

// The program's icon, drawn so that it needs no image plugin: a logger with
// its display and a temperature curve.
QIcon AppIcon();
