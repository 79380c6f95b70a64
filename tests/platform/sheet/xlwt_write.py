# Writes a BIFF8 workbook with python3-xlwt: argv[1] the file, then one argument per row, its
# cells separated by a tab, each as T:text, N:number, B:1/B:0, D:YYYY-MM-DD, I:integer (an RK
# record), X:format=number (a number in that number format), F:formula (xlwt keeps an empty text
# as its result) or empty. Exits with 3 when xlwt is missing.
import datetime
import sys

try:
    import xlwt
except ImportError:
    sys.exit(3)

book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('Mau')
dates = xlwt.easyxf(num_format_str='DD/MM/YYYY')
for r, row in enumerate(sys.argv[2:]):
    for c, cell in enumerate(row.split('\t')):
        if cell.startswith('T:'):
            sheet.write(r, c, cell[2:])
        elif cell.startswith('N:'):
            sheet.write(r, c, float(cell[2:]))
        elif cell.startswith('B:'):
            sheet.write(r, c, cell[2:] == '1')
        elif cell.startswith('I:'):
            sheet.write(r, c, int(cell[2:]))
        elif cell.startswith('X:'):
            form, value = cell[2:].rsplit('=', 1)
            sheet.write(r, c, float(value), xlwt.easyxf(num_format_str=form))
        elif cell.startswith('F:'):
            sheet.write(r, c, xlwt.Formula(cell[2:]))
        elif cell.startswith('D:'):
            sheet.write(r, c, datetime.date.fromisoformat(cell[2:]), dates)
book.save(sys.argv[1])
