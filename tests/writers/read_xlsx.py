#!/usr/bin/python3
"""Prints an .xlsx workbook as JSON, read with openpyxl: the sheet names in
order, and per sheet its rows of cell values and number formats. A date-time
is its ISO text, a duration its seconds."""
import datetime
import json
import sys

import openpyxl


def value(cell):
    v = cell.value
    if isinstance(v, datetime.datetime):
        return v.isoformat(sep=" ")
    if isinstance(v, datetime.timedelta):
        return round(v.total_seconds(), 3)
    if isinstance(v, datetime.time):
        return v.hour * 3600 + v.minute * 60 + v.second
    return v


book = openpyxl.load_workbook(sys.argv[1], read_only=False)
out = {"sheets": book.sheetnames, "cells": {}, "formats": {}}
for sheet in book.worksheets:
    out["cells"][sheet.title] = [[value(c) for c in row] for row in sheet.iter_rows()]
    out["formats"][sheet.title] = [[c.number_format for c in row] for row in sheet.iter_rows()]
print(json.dumps(out, ensure_ascii=False))
