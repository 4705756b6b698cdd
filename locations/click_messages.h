// The click messages: zones of a location that show a message when clicked.
#pragma once

struct Cls_Click_Messages
{
};
