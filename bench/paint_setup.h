#pragma once

#include "ui/paint.h"

// The font, pictures and scheme the program paints with, made once.
const ui::PaintContext& paintContext();
