#!/usr/bin/python3
"""Checks --describe=json output against the shipped JSON Schema with python3-jsonschema, a validator that is not
ours. Arguments: the schema, then the output files. Prints one line per place that breaks the schema (file, JSON
pointer, reason) and nothing when every file validates; exits with status 0 whenever it could check."""
import json
import sys

import jsonschema

with open(sys.argv[1], encoding="utf-8") as schema_file:
    schema = json.load(schema_file)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as output:
        document = json.load(output)
    for error in sorted(validator.iter_errors(document), key=lambda e: [str(p) for p in e.absolute_path]):
        pointer = "".join(f"/{part}" for part in error.absolute_path)
        print(f"{path}: {pointer}: {error.message}")
