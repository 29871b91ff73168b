#!/usr/bin/python3
"""Checks JSON files against a JSON Schema (Debian's python3-jsonschema).

usage: check_json_schema.py SCHEMA FILE...

Prints each file that is not JSON or does not fit the schema, with the place and the reason,
and exits 1 when there is one; 0 when all fit. Files named by the tests hold the output of one
command run each.
"""
import json
import sys

import jsonschema


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        schema = json.load(f)
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)
    bad = 0
    for name in argv[1:]:
        try:
            with open(name, encoding="utf-8") as f:
                document = json.load(f)
        except (OSError, ValueError) as e:
            print(f"{name}: not JSON: {e}")
            bad += 1
            continue
        errors = sorted(validator.iter_errors(document), key=lambda e: list(e.absolute_path))
        for e in errors:
            place = "/".join(str(p) for p in e.absolute_path) or "(top)"
            print(f"{name}: {place}: {e.message}")
        bad += bool(errors)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
