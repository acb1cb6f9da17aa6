// The model's tables of the controls it drives, by the window that builds them.
#pragma once

#include "app/model/programcontrols.h"
#include "board/model/boardcontrols.h"
#include "exercise/model/exercisecontrols.h"
#include "reference/model/referencecontrols.h"
#include "sound/model/soundcontrols.h"

#include <QString>

#include <optional>
#include <vector>

namespace mavu::test {

struct ControlTable {
    const char* name;
    bool inBookList; // else the main window's
    std::vector<ControlId> ids;
};

inline std::vector<ControlTable> controlTables() {
    return {
        {"program", false, program::control::all()},
        {"board", false, board::control::all()},
        {"exercise", false, exercise::control::all()},
        {"reading pages", false, reference::control::allOfMainWindow()},
        {"book list", true, reference::control::allOfBookList()},
        {"sound", false, sound::control::all()},
    };
}

// The id a table gives a control of that name, for a test that has the program
// change the control through its screen.
inline std::optional<ControlId> tableId(const QString& name) {
    for (const ControlTable& table : controlTables())
        for (const ControlId& id : table.ids)
            if (QString::fromUtf8(id.objectName().data(),
                                  static_cast<qsizetype>(id.objectName().size())) == name)
                return id;
    return std::nullopt;
}

} // namespace mavu::test
