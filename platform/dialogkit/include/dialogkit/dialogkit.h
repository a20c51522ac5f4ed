/* The dialog kit's C calls: start and stop, objects by path name, one
 * attribute at a time through value records, list contents, queued events,
 * window hooks with Windows-style key messages, the modal message box, the
 * canvas display lists, native window handles and the screen size.
 *
 * The program meets the kit only through these calls. Every call with an
 * invalid object, an attribute the object does not have or a value of the
 * wrong type fails harmlessly: it answers 0 (or an invalid id) and writes a
 * line into the kit's log ("idm.log" in the working folder).
 *
 * Value records and list items hold pointers and object ids in
 * pointer-sized members; nothing pointer-like goes through 32 bits. Texts are
 * bytes in the language file's code page; the kit keeps them as bytes.
 */
#ifndef DIALOGKIT_DIALOGKIT_H
#define DIALOGKIT_DIALOGKIT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The kit is built with hidden visibility: what this block declares is its
 * export. */
#pragma GCC visibility push(default)

/* An object identifier: pointer-sized, 0 is the invalid id. */
typedef uintptr_t DM_ID;
typedef int32_t DM_Boolean;
typedef uint16_t DM_Attribute;

/* Data-type codes of a value record. */
enum {
  DT_void = 0,
  DT_boolean = 4,
  DT_string = 5,
  DT_integer = 6,
  DT_enum = 13,
  DT_object = 33,
  DT_color = 34,
  DT_tile = 37,
  DT_font = 38,
  DT_icon = 39
};

/* A value record: a type code and a value that holds an integer, a boolean,
 * an enumeration value, a pointer-sized object id or a text pointer. The
 * first member is not used by the kit and is left as the caller filled it. */
typedef struct DM_Value {
  uint32_t reserved;
  uint8_t type;
  union {
    int32_t integer;
    int32_t boolean;
    int32_t enumeration;
    DM_ID id;
    char* string;
    intptr_t pointer;
  } value;
} DM_Value;

/* Attribute codes. */
enum {
  AT_visible = 1,
  AT_sensitive = 6,
  AT_active = 10,
  AT_title = 13,
  AT_bgc = 16,
  AT_font = 17,
  AT_xleft = 21,
  AT_width = 23,
  AT_ytop = 25,
  AT_height = 27,
  AT_text = 29,
  AT_picture = 33,
  AT_activeitem = 38,
  AT_topitem = 39,
  AT_maxchars = 41,
  AT_itemcount = 52,
  AT_vsb_visible = 70,
  AT_closeable = 75,
  AT_moveable = 77,
  AT_sizeable = 78,
  AT_content = 86,
  AT_value = 90,
  AT_xraster = 102,
  AT_yraster = 103,
  AT_label = 109,
  /* Read only, every object: the class word of its class ("WINDOW",
   * "MENUITEM", "MESSAGE"), as in default-object paths. */
  AT_class = 110,
  AT_child = 115,
  AT_childcount = 118,
  AT_userdata = 124,
  AT_defbutton = 133,
  AT_icon = 146,
  AT_button = 149,
  AT_focus = 151,
  AT_interval = 160
};

/* Set option 2 is accepted: a set from the program never runs the object's
 * rules, so there is nothing more for it to hold back. */
enum { DMF_Inhibit = 2 };

/* Binding option of a record function (its first argument is a record
 * object, whose fields it fills through DM_PutRecord). */
enum { DMF_RecordFunction = 4096 };

/* Enumeration values of the message box: buttons and icons. */
enum {
  DM_MB_none = 0,
  DM_MB_ok = 1,
  DM_MB_cancel = 2,
  DM_MB_yes = 3,
  DM_MB_no = 4,
  DM_MB_retry = 5
};
enum {
  DM_ICON_none = 0,
  DM_ICON_information = 1,
  DM_ICON_warning = 2,
  DM_ICON_error = 3,
  DM_ICON_question = 4
};

/* DM_GetToolkitData: the native window handle of a window object. */
enum { DM_TOOLKIT_WINDOW_HANDLE = 546 };

/* One entry of a binding table. */
typedef void (*DM_FuncPtr)(void);
typedef struct DM_FuncMap {
  const char* name;
  DM_FuncPtr function;
} DM_FuncMap;

/* One list item of DM_SetContent: the kit copies the text. */
typedef struct DM_Content {
  char* string;
  intptr_t userdata;
  int32_t sensitive; /* not used by the kit */
  uint8_t selected;  /* not used by the kit */
} DM_Content;

/* One field of a record function's record: the field's name (".T1"), its
 * type (DT_string or DT_integer), its offset in the caller's structure, its
 * declared length (texts longer are cut) and a link word for the kit. */
typedef struct DM_RecordField {
  const char* name;
  uint8_t type;
  size_t offset;
  uint32_t length;
  uintptr_t link;
} DM_RecordField;

/* A Windows-style message record handed to the hooks. */
typedef struct DM_Message {
  void* window;
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
} DM_Message;

/* Messages, virtual keys and hook kinds. */
enum { DM_WM_KEYDOWN = 0x0100, DM_WM_KEYUP = 0x0101 };
enum { DM_WM_DDE_FIRST = 0x03E0, DM_WM_DDE_LAST = 0x03E8 };
enum { DM_HOOK_CONTROL = 2, DM_HOOK_TOPLEVEL = 3 };

/* A hook: gets the argument given at installation and the message; 0 means
 * handled, anything else lets the kit go on with its own handling. */
typedef int (*DM_HookFunc)(void* argument, DM_Message* message);

/* A canvas event handed to a canvas's bound function. */
typedef struct DM_CanvasEvent {
  int32_t kind;
  int32_t code;
  int32_t x;
  int32_t y;
} DM_CanvasEvent;
enum {
  FG_EV_paint = 1,
  FG_EV_button_press = 2,
  FG_EV_button_release = 3,
  FG_EV_double_click = 4,
  FG_EV_character = 5,
  FG_EV_cursor = 7
};
enum { FG_CURSOR_up = 7, FG_CURSOR_down = 8 };
typedef int (*DM_CanvasFunc)(DM_ID canvas, DM_CanvasEvent* event);

/* Start and stop. DM_Initialize removes the kit's own options ("-IDMfont"
 * with its value, "-IDMnoscreen") from argc and argv, and starts the Qt view
 * when a screen can be opened (else the kit runs headless); answers 1. */
int DM_Initialize(int* argc, char** argv, int options);
/* Loads a dialog file; the file with the same stem and the extension ".lua"
 * beside the name given is the kit's form of it. Answers the dialog's id, 0
 * when the file is missing or refused (the reason is in the kit's log). */
DM_ID DM_LoadDialog(const char* path, int options);
/* Binds count functions by name (case-sensitive) for the dialog's rules;
 * option DMF_RecordFunction binds record functions. Answers 1. */
int DM_BindCallBacks(DM_FuncMap* table, unsigned count, DM_ID dialog, int options);
/* Runs the start rule and shows the windows marked visible; non-zero when
 * the dialog started. */
int DM_StartDialog(DM_ID dialog, int options);
/* Runs the event loop until the dialog stops; answers 1. */
int DM_EventLoop(int options);
/* Stops the dialog: runs its exit rule and ends the event loop. */
int DM_StopDialog(DM_ID dialog);
/* Drops every dialog, window and binding. */
void DM_ShutDown(void);
/* Accepted; no effect where it has no meaning here. Answers 1. */
int DM_Control(DM_ID dialog, int what, int value);

/* Objects: "Label", "DIALOG.Label", "DIALOG.CLASS" (the class's default
 * object) or "DIALOG.Variable"; 0 for an unknown name. */
DM_ID DM_PathToID(DM_ID scope, const char* path);
/* Set and get one attribute; index for vector attributes. Answer 1 or 0.
 * A text handed out stays valid until the attribute changes. */
DM_Boolean DM_SetValue(DM_ID object, DM_Attribute attribute, int index, DM_Value* value, int options);
DM_Boolean DM_GetValue(DM_ID object, DM_Attribute attribute, int index, DM_Value* value, int options);
/* Replaces a list's or popup's items (index 0: the whole content). */
DM_Boolean DM_SetContent(DM_ID object, int index, DM_Value* reserved, DM_Content* items, int count,
                         int options);
/* Queues a numbered event with its arguments to an object's rules, run after
 * the current callback has returned. 0 for an invalid object. */
DM_Boolean DM_QueueExtEvent(DM_ID object, int32_t event, int count, DM_Value* arguments, int options);
/* Native data of an object: DM_TOOLKIT_WINDOW_HANDLE gives its window's handle. */
void* DM_GetToolkitData(DM_ID object, int what);
/* Hands a record function's result back: copies the fields of data described
 * by fields into the record object. */
DM_Boolean DM_PutRecord(DM_ID record, const DM_RecordField* fields, unsigned count, const void* data,
                        int options);

/* Hooks: installs the hook of a kind and answers the previous one; the
 * kit's default handling stays callable through DM_DefaultHook. */
DM_HookFunc DM_InstallHook(int kind, DM_HookFunc hook, void* argument);
int DM_DefaultHook(int kind, void* argument, DM_Message* message);
/* Hands a message (data exchange) to the hook of a kind; answers its result. */
int DM_SendHookMessage(int kind, DM_Message* message);

/* Shows the message-box object modally; answers the position (1 to 3) of
 * the button pressed, 0 when none. */
int DM_ShowMessageBox(DM_ID messagebox);

/* Size of the screen the windows open on; KUV_SCREEN=WIDTHxHEIGHT overrides. */
void DM_GetScreenSize(int* width, int* height);

/* Canvases: a display list of a logical size (y downward), drawn with the
 * graphic context set last. */
int FG_Init(DM_ID dialog);
int FG_InitCanvas(DM_ID canvas, int width, int height);
int FG_DeInitCanvas(DM_ID canvas);
int FG_GrCtxt(DM_ID canvas, int line_width, int line_style, DM_ID foreground, DM_ID background, DM_ID tile,
              DM_ID font);
int FG_Line(DM_ID canvas, int x1, int y1, int x2, int y2);
int FG_Text(DM_ID canvas, int x, int y, const char* text);
int FG_Icon(DM_ID canvas, int x, int y, DM_ID icon);
int FG_RefreshCanvas(DM_ID canvas);
/* The kit's own canvas function: repaints the display list. */
int FG_EventFunc(DM_ID canvas, DM_CanvasEvent* event);

enum { FG_LINE_solid = 0, FG_LINE_dotted = 2 };

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#endif
