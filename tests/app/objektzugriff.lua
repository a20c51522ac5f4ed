-- Test dialog of the shell's object access: the main window with groups,
-- lists, an edit text, the message box, resources and variables.
dialog "KUVXP" {
  color "Weiss" { rgb = 0xFFFFFF },
  color "Rot" { rgb = 0xFF0000 },
  tile "B_daso_mbe" { file = "daso.png" },
  variable "GCD" { type = "integer", value = 0 },
  variable "Gklasse" { type = "string", value = "" },
  variable "Ereignisse" { type = "string", value = "" },
  messagebox "Messagebox1" {},
  window "FKuv" { xleft = 0, ytop = 0, width = 640, height = 480, title = "Kuv", visible = true,
    on_extevent = function(self, event, wert)
      Ereignisse.value = Ereignisse.value .. event .. "=" .. tostring(wert) .. ";"
    end,
    groupbox "GboxTasten" { xleft = 0, ytop = 0, width = 100, height = 50,
      pushbutton "PushTaste1" { xleft = 1, ytop = 1, width = 10, height = 10 },
      pushbutton "PushTaste2" { xleft = 12, ytop = 1, width = 10, height = 10 },
    },
    groupbox "GboxFrei" { xleft = 0, ytop = 60, width = 100, height = 50,
      statictext "Stt_genau_vierundzwanzig" { xleft = 1, ytop = 1, width = 10, height = 10 },
      statictext "SttKurz" { xleft = 1, ytop = 20, width = 10, height = 10 },
      statictext "SttDrei" { xleft = 1, ytop = 30, width = 10, height = 10 },
    },
    statictext "SttText" { xleft = 200, ytop = 0, width = 100, height = 20, text = "" },
    listbox "LstbAuswahl" { xleft = 200, ytop = 30, width = 100, height = 80, items = { "a", "b" }, activeitem = 2 },
    edittext "EdtInhalt" { xleft = 200, ytop = 120, width = 100, height = 20, text = "1234567890" },
    image "B_Logostart" { xleft = 300, ytop = 0, width = 32, height = 32 },
  },
}
