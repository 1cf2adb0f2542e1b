"""Writes the site's service worker: the list of files to keep and a version
named after their contents. python3 write_service_worker.py TEMPLATE SITE_DIR"""
import hashlib
import json
import pathlib
import sys


def main():
    template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    worker = site / "service_worker.js"
    files = sorted(p for p in site.rglob("*") if p.is_file() and p != worker)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.relative_to(site).as_posix().encode())
        digest.update(path.read_bytes())
    # The page itself is fetched as the folder's address.
    names = ["./"] + [p.relative_to(site).as_posix() for p in files]
    text = template.read_text(encoding="utf-8")
    text = text.replace("@SITE_VERSION@", digest.hexdigest()[:16]).replace("@SITE_FILES@", json.dumps(names))
    worker.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
