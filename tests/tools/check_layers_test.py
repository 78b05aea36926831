#!/usr/bin/env python3
"""tools/check-layers refuses one planted violation of each rule and lets a
sound tree pass:  check_layers_test.py PATH-TO-check-layers"""
import os
import subprocess
import sys
import tempfile

# A small sound tree: each unit includes what lies below it.
SOUND = {
    "platform/Text.h": "",
    "log/ULog.h": '#include "platform/Text.h"\n',
    "rdf/engine/text/UBlockTextReader.h": '#include "platform/Text.h"\n#include "log/ULog.h"\n',
    "rdf/engine/syntax/turtle/UTurtleLoader.h": '#include "rdf/engine/text/UBlockTextReader.h"\n',
    "convert/UDataReader.h": '#include <log/ULog.h>\n#include <format>\n#include <sqlite3.h>\n',
    "rdf/URdfReader.h": '#include "convert/UDataReader.h"\n#include "engine/syntax/turtle/UTurtleLoader.h"\n',
    "db/UDBWriter.h": '#include "../convert/UDataReader.h"\n',
    "app/UApp.h": '#include "rdf/URdfReader.h"\n#include "db/UDBWriter.h"\n',
    "ui/widgets/UFileNameEdit.h": '#include "app/UApp.h"\n',
    "ui/sql/USqlForm.h": '#include "ui/widgets/UFileNameEdit.h"\n#include "USqlForm.h"\n',
    "ui/shell/UMainForm.h": '#include "ui/sql/USqlForm.h"\n#include "../wizard/UConvertWizard.h"\n',
    "ui/wizard/UConvertWizard.h": '#include "ui/sql/USqlForm.h"\n',
}

# One violation of each rule: (name, file, its text).
VIOLATIONS = [
    ("a quoted include up a layer", "log/Bad.cpp", '#include "convert/UDataReader.h"\n'),
    ("an angle include up a layer", "platform/Bad.cpp", "#include <log/ULog.h>\n"),
    ("a relative include up a layer", "convert/Bad.cpp", '#include "../app/UApp.h"\n'),
    ("a peer of the same rank", "rdf/Bad.cpp", '#include "db/UDBWriter.h"\n'),
    ("the engine reaching the converter", "rdf/engine/text/Bad.cpp", '#include "convert/UDataReader.h"\n'),
    ("an engine part reaching a higher part", "rdf/engine/text/Bad2.cpp",
     '#include "rdf/engine/syntax/turtle/UTurtleLoader.h"\n'),
    ("a window family reaching a higher one", "ui/sql/Bad.cpp", '#include "ui/shell/UMainForm.h"\n'),
    ("a same-folder name for a higher unit", "ui/widgets/Bad.cpp", '#include "../shell/UMainForm.h"\n'),
    ("a header not in the tree yet", "format/Bad.cpp", '#include "cmdline/UNotYetWritten.h"\n'),
]


def run(check, files):
    with tempfile.TemporaryDirectory() as src:
        for path, text in files.items():
            os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as out:
                out.write(text)
        result = subprocess.run([sys.executable, check, src], capture_output=True, text=True)
        return result.returncode, result.stderr


def main(check):
    failures = []
    status, errors = run(check, SOUND)
    if status != 0:
        failures.append(f"the sound tree was refused:\n{errors}")
    for name, path, text in VIOLATIONS:
        status, errors = run(check, {**SOUND, path: text})
        if status == 0 or path not in errors:
            failures.append(f"{name} ({path}) was not refused")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"check-layers: {len(VIOLATIONS)} violations planted, {len(failures)} missed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
