# Reads a table with python3-dbf and prints one line per field: "row|field|value", with text and
# bytes as Python's ascii() spells them, so the test compares plain ASCII.
import datetime
import decimal
import sys

import dbf


def number(stored=None):
    # python3-dbf calls it without an argument for a blank field.
    return None if stored is None else decimal.Decimal(stored.decode('ascii'))


def shown(value):
    if isinstance(value, (str, bytes)):
        return ascii(value)
    if isinstance(value, datetime.date):
        return value.isoformat()
    return str(value)


table = dbf.Table(sys.argv[1], default_data_types={'N': number})
table.open(dbf.READ_ONLY)
print('version|%s|%d' % (table.version, len(table)))
for index, record in enumerate(table, start=1):
    if dbf.is_deleted(record):
        print('%d|*|deleted' % index)
    for name in table.field_names:
        print('%d|%s|%s' % (index, name, shown(record[name])))
table.close()
