// The yardstick: the least that an Athena program can do to paint 101 labels in the legend font.

#include <X11/Intrinsic.h>
#include <X11/StringDefs.h>
#include <X11/Xaw/Box.h>
#include <X11/Xaw/Label.h>

int main(int argc, char** argv)
{
    String resources[] = {"*font: *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*", "*box.width: 1014",
                          "*Label.width: 37", "*Label.height: 37", nullptr};
    XtAppContext application = nullptr;
    Widget shell =
        XtAppInitialize(&application, "Bare", nullptr, 0, &argc, argv, resources, nullptr, 0);
    Widget box = XtCreateManagedWidget("box", boxWidgetClass, shell, nullptr, 0);
    for (int label = 0; label < 101; ++label)
        XtCreateManagedWidget("Key", labelWidgetClass, box, nullptr, 0);
    XtRealizeWidget(shell);
    XtAppMainLoop(application);
}
