"""The books' figures computed apart from the program: reads a month's chart (TK), customers
(KHDM) and posting lines (CTCT) with the python dbf package and prints, for every account of the
chart and for every customer on the receivable and the payable account, its opening, its debit
and credit movements and its one-sided closing, in local and in foreign currency:

    ACCOUNT <sotk> <P|L> <nodk> <codk> <psno> <psco> <nock> <cock> <nodknt> <codknt> <psnont> <pscont> <nocknt> <cocknt>
    CUSTOMER <account> <makh> <same twelve figures>

A leaf account's movements are the lines on the account itself, a parent's the lines on every
account that begins with its number, and its opening the sums over those leaves. A customer's
are the lines on the account (exactly) that carry its code. Amounts are printed as exact
decimals. Usage: book_oracle.py TK.DBF KHDM.DBF CTCT.DBF RECEIVABLE PAYABLE.
Exit status 3 when the package is missing."""
import sys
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
    value = record[name]
    return (value or "").rstrip()


def number(record, name):
    value = record[name]
    return Decimal(str(value)) if value is not None else Decimal(0)


def closing(opening_debit, opening_credit, debit, credit):
    net = opening_debit + debit - opening_credit - credit
    return (net, Decimal(0)) if net >= 0 else (Decimal(0), -net)


def figures(opening, movement):
    nodk, codk, nodknt, codknt = opening
    psno, psco, psnont, pscont = movement
    nock, cock = closing(nodk, codk, psno, psco)
    nocknt, cocknt = closing(nodknt, codknt, psnont, pscont)
    return [nodk, codk, psno, psco, nock, cock, nodknt, codknt, psnont, pscont, nocknt, cocknt]


def show(values):
    return " ".join(format(v.normalize(), "f") if v != 0 else "0" for v in values)


def main(tk, khdm, ctct, receivable, payable):
    accounts = []
    for record in rows(tk):
        sotk = text(record, "sotk").strip()
        parent = text(record, "maxl").strip().encode("cp437").startswith(b"Me\xef")  # "Meï" in VNI
        opening = [number(record, f) for f in ("sdno", "sdco", "sdnont", "sdcont")]
        accounts.append((sotk, parent, opening))
    lines = []
    for record in rows(ctct):
        lines.append((text(record, "tkno"), text(record, "tkco"), number(record, "stno"),
                      number(record, "stco"), number(record, "stnont"), number(record, "stcont"),
                      text(record, "makh")))

    for sotk, parent, opening in accounts:
        if parent:
            opening = [Decimal(0)] * 4
            for other, other_parent, other_opening in accounts:
                if not other_parent and other.startswith(sotk):
                    opening = [a + b for a, b in zip(opening, other_opening)]
            on = lambda account: account.startswith(sotk)
        else:
            on = lambda account: account == sotk
        movement = [Decimal(0)] * 4
        for tkno, tkco, stno, stco, stnont, stcont, _ in lines:
            if on(tkno):
                movement[0] += stno
                movement[2] += stnont
            if on(tkco):
                movement[1] += stco
                movement[3] += stcont
        print("ACCOUNT", sotk, "P" if parent else "L", show(figures(opening, movement)))

    customers = [(text(r, "makh"), r) for r in rows(khdm)]
    for account, suffix in ((receivable, "131"), (payable, "331")):
        for makh, record in customers:
            opening = [number(record, "sd%s%s%s" % (side, suffix, nt))
                       for nt in ("", "nt") for side in ("no", "co")]
            movement = [Decimal(0)] * 4
            for tkno, tkco, stno, stco, stnont, stcont, code in lines:
                if code != makh:
                    continue
                if tkno == account:
                    movement[0] += stno
                    movement[2] += stnont
                if tkco == account:
                    movement[1] += stco
                    movement[3] += stcont
            print("CUSTOMER", account, makh, show(figures(opening, movement)))


if __name__ == "__main__":
    main(*sys.argv[1:6])
