"""Opens each table file named on the command line with the python dbf package and prints what
it sees, for the data set tests to compare with the record layouts:

    TABLE <file name> <rows>
    FIELD <name> <type letter> <length> <decimals>

Every field of every row is read, so a row that the package cannot decode fails the run.
Exit status 3 when the package is missing."""
import os
import sys

try:
    import dbf
except ImportError:
    sys.exit(3)

for path in sys.argv[1:]:
    # The stored text is VNI or TCVN3, which the package does not know; cp437 gives every byte a
    # character, which is all this check needs.
    table = dbf.Table(path, codepage="cp437")
    table.open(dbf.READ_ONLY)
    print("TABLE", os.path.basename(path), len(table))
    for name in table.field_names:
        kind, length, decimals = table.field_info(name)[:3]
        print("FIELD", name, chr(kind), length, decimals)
    for record in table:
        for name in table.field_names:
            record[name]
    table.close()
