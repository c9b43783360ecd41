// The platform layer: windows, controls, drawing, pictures, fonts, timers,
// the multimedia control, the tick count and the event pump.
//
// A screen:
//   class titlemain : public platform::Form {
//   public:
//     titlemain() : Form("titlemain", 399, 319) {
//       Scale(320, 300);
//       auto& t = addtimer("Timer1"); t.Interval(100); t.Tick = [this](int) { Timer1_Timer(); };
//       auto& p = addpicture("titlepic"); p.Move(0, 0, 320, 300); p.Click = [this](int) { ... };
//     }
//     void Form_Load() override { ... }
//   };
//   app.registerform("titlemain", [] { return std::make_unique<titlemain>(); });
//   app.show("titlemain"); app.run();
#pragma once

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/surface.h"
