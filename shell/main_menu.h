// The main menu: a parallax picture with five clickable areas (Play, Options, Exit, the profile
// button, the information button) and the dialogs they open: the profile dialog (profile list,
// name entry, delete confirmation), the options dialog, the exit question and the information
// panel. Its state, records and sprites live in the shell state. The shell runs the menu frame
// as the last step of its frame callback and draws the menu in its render callback, before the
// fade quad.
#pragma once

struct Shell_State;

// Buttons of the profile dialog, by their index in the group.
enum E_Profile_Button
{
    PROFILE_NEW,            // profile list
    PROFILE_DELETE,         // profile list
    PROFILE_CLOSE,          // profile list
    PROFILE_CREATE,         // name entry
    PROFILE_CANCEL,         // name entry
    PROFILE_CONFIRM_DELETE, // delete confirmation
    PROFILE_KEEP,           // delete confirmation
};

enum E_Exit_Button
{
    EXIT_LEAVE,
    EXIT_STAY,
};

// The main-menu areas, by their index in the shell's menu areas.
enum E_Menu_Area
{
    AREA_PLAY,
    AREA_OPTIONS,
    AREA_EXIT,
    AREA_PROFILE,
    AREA_INFORMATION,
};

// Gives the dialog buttons their centres, labels (menu texts) and the shell's button sprites.
// Call once the button sprites exist; hit rectangles are set by the menu frame.
void Build_Menu_Records(Shell_State& shell);

// The menu frame: animations and sky, the five areas and every open dialog, with the input of
// the frame and the shell's mouse position. Play sets the shell's play request after saving the
// settings; the exit dialog saves the settings and asks the window to close.
void Update_Main_Menu(Shell_State& shell);

// Draws the menu and its open dialogs, inside the shell's scene, before the fade quad.
void Render_Main_Menu(Shell_State& shell);
