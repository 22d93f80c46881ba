#!/usr/bin/python3
"""Lists the fields of Visual FoxPro tables as python3-dbf reads them, one line per field, tab-separated:
file, field name, type letter, "null" when python3-dbf takes the field as nullable (marked so, in a table with a
_NullFlags column), "binary" when its structure says so, and for integer fields the largest value stored (empty
without one). A table it cannot open gives one line: file, "unreadable". The field flag tests compare our reader
with it."""
import contextlib
import io
import sys

import dbf

for path in sys.argv[1:]:
    try:
        # Memo contents are not compared, and some tables come without their memo file.
        table = dbf.Table(path, ignore_memos=True)
        table.open(dbf.READ_ONLY)
    except Exception:  # python3-dbf refuses some code pages and versions: those tables are not compared
        print(f"{path}\tunreadable")
        continue
    nulls_kept = "_nullflags" in table._meta.fields
    for layout in table.structure():
        words = layout.split()
        name, letter = words[0], words[1][0]
        nullable = nulls_kept and table.nullable_field(name)
        largest = ""
        if letter == "I":
            # python3-dbf fails on the null bits of some tables, printing what it saw: no value to compare then.
            try:
                with contextlib.redirect_stdout(io.StringIO()):
                    values = [record[name] for record in table if record[name] is not None]
                largest = str(max(values)) if values else ""
            except Exception:
                pass
        flags = ["null" if nullable else "", "binary" if "binary" in words[2:] else ""]
        print("\t".join([path, name, letter] + flags + [largest]))
    table.close()
