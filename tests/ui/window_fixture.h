#pragma once
#include "rig.h"

#include "ui/form_logic.h"
#include "ui/main_window.h"

#include <QPushButton>
#include <QtTest>

namespace testing {

// The main window on the rig, shown, with the port open.
struct Window {
    Rig rig;
    ui::FormLogic form{{rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()}};
    ui::MainWindow window{form};
    Window()
    {
        rig.openPort();
        window.show();
    }
    // The control of that objectName inside `in` (the main window when not given).
    template <class T>
    T* find(const char* name, QWidget* in = nullptr)
    {
        T* w = (in ? in : &window)->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void click(const char* name, QWidget* in = nullptr)
    {
        QTest::mouseClick(find<QPushButton>(name, in), Qt::LeftButton);
    }
};

}  // namespace testing
