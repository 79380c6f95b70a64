# Reads the first worksheet of an .xls workbook with python3-xlrd, a reader written apart from
# ours, and prints one line per row: its cells joined by " | ", each as E (empty), T:text
# (UTF-8), N:number (Python's shortest text, written without an exponent or a trailing .0),
# B:1 or B:0, or D:YYYY-MM-DD; an error code (#N/A) is no stored value and shows as E. A first
# line gives the sheet's name. Exits with 3 when xlrd is missing, 2 when the file cannot be read.
import decimal
import sys

try:
    import xlrd
except ImportError:
    sys.exit(3)


def number(value):
    # Python's shortest text of the binary value, written without an exponent.
    text = format(decimal.Decimal(repr(float(value))), 'f')
    return text[:-2] if text.endswith('.0') else text


def shown(book, cell):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK, xlrd.XL_CELL_ERROR):
        return 'E'
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return 'T:' + cell.value
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return 'N:' + number(cell.value)
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return 'B:%d' % cell.value
    if cell.ctype == xlrd.XL_CELL_DATE:
        y, m, d = xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
        return 'D:%04d-%02d-%02d' % (y, m, d)
    return '?'


try:
    book = xlrd.open_workbook(sys.argv[1])
except Exception as error:  # any failure of the reader is the file's
    print('cannot read: %s' % error)
    sys.exit(2)
sheet = book.sheet_by_index(0)
out = ['sheet ' + sheet.name]
for r in range(sheet.nrows):
    out.append(' | '.join(shown(book, sheet.cell(r, c)) for c in range(sheet.ncols)))
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('utf-8'))
