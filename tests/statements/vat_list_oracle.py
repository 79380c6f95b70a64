"""The month's VAT invoice lists computed apart from the program: reads a month's invoice lines
(HDDR or HDDV) with the python dbf package and prints the list the switches give, one row a
line, then the totals of each group of the list from the lines themselves:

    ROW|<stt>|<sohd>|<kyhieu>|<ngayhd YYYYMMDD>|<key>      an invoice row
    ROW|0||||<key>                                          a placeholder row
    GROUP|<key>|<lines>|<tienhang>|<thuevat>                per key, in the order of the list

The key is the class phanloai in the grouped purchase list and the rate ts otherwise. Texts are
trimmed. Usage: vat_list_oracle.py sales|purchases plain|grouped LINES.DBF [SWITCH=VALUE ...]
with the switches ts1..ts4 (sales) or bc1..bc8 (purchases); a switch not given has its preset.
Exit status 3 when the package is missing."""
import sys
from decimal import Decimal

try:
    import dbf
except ImportError:
    sys.exit(3)


def lines_of(path):
    table = dbf.Table(path, codepage="cp437")
    table.open(dbf.READ_ONLY)
    lines = []
    for record in table:
        if dbf.is_deleted(record):
            continue
        day = record["ngayhd"]
        fields = {name: record[name] for name in table.field_names}
        fields["ngayhd"] = day.strftime("%Y%m%d") if day else " " * 8
        lines.append(fields)
    table.close()
    return lines


def text(value):
    return (value or "").strip()


def order_key(line):
    # The stored texts as the index reads them: the date, then the padded series and number.
    return (line["ngayhd"], line["kyhieu"], line["sohd"])


def on(value):
    return value.strip() == "C"


def keeps_sale(line, s):
    rate = int(line["ts"])
    if rate == 0 and not on(s["ts1"]):
        return False
    if rate == 5 and not on(s["ts2"]):
        return False
    if rate == 10 and not on(s["ts3"]):
        return False
    return on(s["ts4"]) or text(line["khaithue"]) == "C"


TYPES = [("bc1", "GTKT"), ("bc2", "GTTT"), ("bc3", "TKHQ"), ("bc4", "BLNT"), ("bc5", "GNT"),
         ("bc6", "CT_KHAC")]


def keeps_purchase(line, s):
    code = text(line["loaihd"])
    for switch, prefix in TYPES:
        if not on(s[switch]) and code.startswith(prefix):
            return False
    qualified = text(line["khaithue"]) == "C"
    if not on(s["bc7"]) and not qualified:
        return False
    return not (on(s["bc8"]) and qualified)


def grouped(lines, key_of, standards, listed):
    rows = []
    written = set()
    keys = sorted(set(key_of(line) for line in lines))
    for key in keys:
        for standard in standards:
            if standard < key and standard not in written:
                rows.append((None, standard))
                written.add(standard)
        run = sorted((l for l in lines if key_of(l) == key), key=order_key)
        kept = [l for l in run if listed(l)]
        for line in kept:
            rows.append((line, key))
        if key in standards:
            if not kept:
                rows.append((None, key))
            written.add(key)
    for standard in standards:
        if standard not in written:
            rows.append((None, standard))
    return rows


def main():
    kind, layout, path = sys.argv[1], sys.argv[2], sys.argv[3]
    switches = {"ts1": "C", "ts2": "C", "ts3": "C", "ts4": "C"} if kind == "sales" else \
        {"bc1": "C", "bc2": "C", "bc3": "C", "bc4": "C", "bc5": "C", "bc6": "C", "bc7": "K",
         "bc8": "K"}
    for argument in sys.argv[4:]:
        name, value = argument.split("=", 1)
        switches[name] = value
    lines = lines_of(path)
    rate = lambda line: int(line["ts"])
    if layout == "plain":
        keep = (lambda l: keeps_sale(l, switches)) if kind == "sales" else \
            (lambda l: keeps_purchase(l, switches))
        rows = [(l, rate(l)) for l in sorted(lines, key=order_key) if keep(l)]
    elif kind == "sales":
        rows = grouped(lines, rate, [-1, 0, 5, 10], lambda l: True)
    else:
        leave_out = switches["bc7"].strip() == "K"
        rows = grouped(lines, lambda l: l["phanloai"], ["01", "02", "03", "04"],
                       lambda l: not (leave_out and text(l["khaithue"]) == "K"))
    totals = {}
    order = []
    number, last = 0, object()
    for line, key in rows:
        shown = text(str(key))
        if line is None:
            print("ROW|0||||" + shown)
            continue
        if layout == "grouped" and key != last:
            number = 0
        last = key
        number += 1
        print("|".join(["ROW", str(number), text(line["sohd"]), text(line["kyhieu"]),
                        line["ngayhd"], shown]))
        if shown not in totals:
            totals[shown] = [0, Decimal(0), Decimal(0)]
            order.append(shown)
        totals[shown][0] += 1
        totals[shown][1] += Decimal(str(line["tienhang"]))
        totals[shown][2] += Decimal(str(line["thuevat"]))
    for key in order:
        count, goods, tax = totals[key]
        print("|".join(["GROUP", key, str(count), str(goods), str(tax)]))


main()
