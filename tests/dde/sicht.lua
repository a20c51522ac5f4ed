-- Test dialog of the program's data exchange: the main window whose rules
-- record the queued events, the external-mode variable and the objects that
-- the external mode shows. With JobEndsAtOnce set, the rule of a job's start
-- ends the job at once (the operator's part left out); the timer Brake stops
-- the dialog when a loop runs too long.
dialog "KUVXP" {
  variable "GCD" { type = "integer", value = 0 },
  variable "Ereignisse" { type = "string", value = "" },
  variable "JobEndsAtOnce" { type = "integer", value = 0 },
  timer "Brake" { interval = 15000, active = false, on_tick = function(self) stop() end },
  window "FKuv" { xleft = 0, ytop = 0, width = 640, height = 480, title = "Kuv", visible = true,
    on_extevent = function(self, event, a, b, c)
      Ereignisse.value = Ereignisse.value .. event .. "=" .. tostring(a) .. "," .. tostring(b) .. "," .. tostring(c) .. ";"
      if event == 1004 and JobEndsAtOnce.value ~= 0 then DDEMessen(nil, 1, nil) end
    end,
    groupbox "GboxNextA4" { xleft = 0, ytop = 0, width = 100, height = 50, visible = false,
      pushbutton "PushNextA8" { xleft = 1, ytop = 1, width = 10, height = 10, text = "Weiter" },
    },
  },
}
extern "DDEMessen" "integer(object, integer, object)"
