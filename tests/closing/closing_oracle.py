"""The month's figures that the closing entries move, computed apart from the program: reads a
month's posting lines (CTCT) and voucher headers (CT) with the python dbf package and prints

    ACCOUNT <code> <debit> <credit>    the total stno of the lines on the debit side of the
                                       account and the total stco on its credit side, codes
                                       compared whole
    VOUCHER <sophieuk> <sotien> <lines> for every header whose other-voucher number begins with
                                       KC or GT: its amount and the count of its lines

Amounts are printed as exact decimals. Usage: closing_oracle.py CT.DBF CTCT.DBF.
Exit status 3 when the package is missing."""
import sys
from collections import defaultdict
from decimal import Decimal

try:
    import dbf
except ImportError:
    sys.exit(3)


def rows(path):
    # The stored text is VNI; cp437 gives every byte a character, which is all codes need.
    table = dbf.Table(path, codepage="cp437")
    table.open(dbf.READ_ONLY)
    for record in table:
        if dbf.is_deleted(record):
            continue
        yield record
    table.close()


def text(record, name):
    return (record[name] or "").rstrip()


def number(record, name):
    value = record[name]
    return Decimal(str(value)) if value is not None else Decimal(0)


def show(value):
    return format(value.normalize(), "f") if value != 0 else "0"


def main(ct_path, ctct_path):
    debit = defaultdict(Decimal)
    credit = defaultdict(Decimal)
    lines = defaultdict(int)
    for line in rows(ctct_path):
        debit[text(line, "tkno")] += number(line, "stno")
        credit[text(line, "tkco")] += number(line, "stco")
        lines[text(line, "sophieuk")] += 1
    for code in sorted(set(debit) | set(credit)):
        if code:
            print("ACCOUNT", code, show(debit[code]), show(credit[code]))
    for header in rows(ct_path):
        voucher = text(header, "sophieuk")
        if voucher.startswith("KC") or voucher.startswith("GT"):
            print("VOUCHER", voucher, show(number(header, "sotien")), lines[voucher])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: closing_oracle.py CT.DBF CTCT.DBF")
    main(sys.argv[1], sys.argv[2])
