# Writes a FoxPro table with a memo file through python3-dbf, for the store to read back.
import datetime
import sys

import dbf

table = dbf.Table(sys.argv[1], 'ten C(20); sotien N(15,2); soluong N(8,0); ngay D; conhan L; '
                  'ghichu M; anh G', dbf_type='fp', codepage='cp1252')
table.open(dbf.READ_WRITE)
table.append(('C\xf4ng ty', 1234567.89, 42, datetime.date(2007, 5, 31), True,
              'memo one\r\nline two', b'\x00\x01\x02binary'))
table.append(('deleted', 1, 1, None, False, 'gone', b''))
table.append(('third', -0.5, 0, datetime.date(2026, 1, 2), None, 'x' * 700, b''))
dbf.delete(table[1])
table.close()
