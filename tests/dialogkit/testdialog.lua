-- Test dialog of the kit's tests: two windows with every object class, a
-- timer, a canvas, resources, variables, a record, queued events and rules
-- that call bound C functions with each argument type.
dialog "TESTDLG" {
  on_start = function(self) Gestartet.value = 1 end,
  on_exit = function(self) Beendet() end,
  xraster = 1, yraster = 1,

  color "Weiss" { rgb = 0xFFFFFF },
  color "Rot" { rgb = 0xFF0000 },
  color "Blau" { rgb = 0x0000FF },
  color "ColBlack" { rgb = 0x000000 },
  tile "Kachel" { file = "kachel.png" },
  font "Schrift" { family = "Sans", size = 10 },
  icon "Symbol" { file = "kachel.png" },
  variable "Gestartet" { type = "integer", value = 0 },
  variable "Zaehler" { type = "integer", value = 5 },
  variable "Name" { type = "string", value = "alt" },
  variable "GCD" { type = "integer", value = 0 },
  record "RecText" { ".T1", ".T2", ".T3" },
  message "MsgGruss" { text = "Guten Tag" },
  timer "TimTakt" { interval = 20, active = false,
    on_tick = function(self)
      Takte.value = Takte.value + 1
      if Stopp.value > 0 and Takte.value >= Stopp.value then stop() end
    end },
  variable "Stopp" { type = "integer", value = 0 },
  variable "Takte" { type = "integer", value = 0 },
  messagebox "Messagebox1" { title = "Frage", text = "Weiter?", buttons = { 3, 4, 2 }, icon = 4, defbutton = 2 },

  window "FHaupt" { xleft = 10, ytop = 10, width = 420, height = 320, title = "Hauptfenster", visible = true,
    on_extevent = function(self, event, a, b)
      Ereignis(event, a or 0)
      SttEreignis.text = "E" .. event .. ":" .. tostring(a) .. ":" .. tostring(b)
    end,
    menubar "MBar" {
      menu "MDatei" { text = "Datei",
        menuitem "MItemZweit" { text = "Zweites Fenster", on_select = function() FZweit.visible = true end },
      },
    },
    statictext "SttGruss" { xleft = 10, ytop = 30, width = 200, height = 20, text = "Hallo Welt" },
    statictext "SttEreignis" { xleft = 10, ytop = 50, width = 200, height = 20, text = "" },
    statictext "SttErgebnis" { xleft = 220, ytop = 30, width = 190, height = 20, text = "" },
    pushbutton "PushRechne" { xleft = 10, ytop = 75, width = 90, height = 24, text = "Rechne",
      on_select = function(self)
        local r = TestAlles(7, true, "abc", 2.5, SttGruss, Zaehler, Name, RecText)
        SttErgebnis.text = "R" .. r .. " " .. TestText(r) .. " " .. TestHalb(5.0)
        PushNaechst.sensitive = r > 7
        Zaehler.value = Zaehler.value + 100
      end },
    pushbutton "PushNaechst" { xleft = 110, ytop = 75, width = 90, height = 24, text = "Weiter", sensitive = false,
      on_select = function(self) Ereignis(-1, 0); FHaupt:queue(77, 3, "drei") end },
    pushbutton "PushFrage" { xleft = 210, ytop = 75, width = 90, height = 24, text = "Frage",
      on_select = function(self) SttErgebnis.text = "A" .. Messagebox1:show() end },
    pushbutton "PushFehler" { xleft = 310, ytop = 75, width = 90, height = 24, text = "Fehler",
      on_select = function(self)
        SttErgebnis.text = "vorher"
        local x = nil
        return x.feld
      end },
    pushbutton "PushRecord" { xleft = 310, ytop = 105, width = 90, height = 24, text = "Satz",
      on_select = function(self) TextAufrufTest(RecText, 3); SttErgebnis.text = RecText[".T1"] .. "|" .. RecText[".T3"] end },
    checkbox "ChkOption" { xleft = 10, ytop = 105, width = 120, height = 20, text = "Option",
      on_select = function(self) SttErgebnis.text = self.active and "an" or "aus" end },
    groupbox "GbAuswahl" { xleft = 10, ytop = 130, width = 190, height = 60, title = "Auswahl", xraster = 2, yraster = 2,
      radiobutton "RdbA" { xleft = 5, ytop = 8, width = 40, height = 10, text = "A", active = true },
      radiobutton "RdbB" { xleft = 50, ytop = 8, width = 40, height = 10, text = "B",
        on_select = function(self) SttErgebnis.text = "B gewaehlt" end },
    },
    edittext "EdtEingabe" { xleft = 210, ytop = 105, width = 90, height = 22, maxchars = 8,
      on_change = function(self) SttErgebnis.text = "T:" .. self.text end },
    edittext "EdtMehr" { xleft = 210, ytop = 130, width = 90, height = 40, multiline = true, vsb_visible = true },
    listbox "LstPunkte" { xleft = 10, ytop = 200, width = 120, height = 80, items = { "eins", "zwei", "drei" },
      on_select = function(self) SttErgebnis.text = "L" .. self.activeitem .. " " .. self:get("text", self.activeitem) end },
    popup "PopEinheit" { xleft = 140, ytop = 200, width = 80, height = 24, items = { "mm", "inch" }, activeitem = 1,
      on_select = function(self) SttErgebnis.text = "P" .. self.activeitem end },
    image "ImgLogo" { xleft = 230, ytop = 200, width = 32, height = 32, picture = Kachel },
    canvas "CnvGrafik" { xleft = 270, ytop = 180, width = 140, height = 120, canvasfunc = "CF_Test", bgc = Weiss },
  },

  window "FZweit" { xleft = 450, ytop = 10, width = 200, height = 100, title = "Zweites", visible = false,
    on_close = function(self) self.visible = false; Geschlossen() end,
    pushbutton "PushZeichne" { xleft = 10, ytop = 10, width = 90, height = 24, text = "Zeichne",
      on_select = function(self) Zeichne(CnvGrafik, Rot, Schrift) end },
  },
  window "FDrittes" { xleft = 450, ytop = 150, width = 200, height = 100, title = "Drittes", visible = false },
}

extern "TestAlles" "integer(integer, boolean, string, double, object, integer*, string*, record)"
extern "TestText" "string(integer)"
extern "TestHalb" "double(double)"
extern "Ereignis" "void(integer, integer)"
extern "Beendet" "void()"
extern "Geschlossen" "void()"
extern "Zeichne" "integer(object, object, object)"
extern "TextAufrufTest" "integer(record, integer)"
extern "NichtGebunden" "integer(integer)"
