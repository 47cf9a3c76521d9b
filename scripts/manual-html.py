#!/usr/bin/python3
"""Builds the user guide: every docs/manual/*.md page to HTML (python3-markdown, Debian
package python3-markdown) in the output folder, with the screenshots of
docs/manual/imagens (taken by scripts/screenshots.sh --manual) copied beside them.

    manual-html.py SOURCE_FOLDER OUTPUT_FOLDER

Links between pages ("geracao.md#anchor") become links between the HTML pages; every
heading gets an id made from its text (lower case, accents dropped, blanks as "-"),
which is what "#anchor" names. A picture the pages name that has not been taken yet is
left out of the HTML and reported on stderr.
"""
import html
import pathlib
import re
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; }}
code, pre {{ font-family: monospace; }}
pre {{ background-color: #f2f2f2; }}
th {{ background-color: #e4e8ee; text-align: left; }}
</style>
</head>
<body>
{nav}
{body}
{nav}
</body>
</html>
"""


def convert(text: str, source: pathlib.Path) -> str:
    body = markdown.markdown(text, extensions=["tables", "toc", "fenced_code"], output_format="html")
    # A picture not taken yet is left out rather than shown broken.
    body = re.sub(r'<img [^>]*src="([^"]+)"[^>]*>',
                  lambda m: m[0] if (source / m[1]).is_file() else "", body)
    # Links between pages of the guide.
    body = re.sub(r'href="([^":#/]+)\.md(#[^"]*)?"', lambda m: f'href="{m[1]}.html{m[2] or ""}"', body)
    # Qt's text browser draws a table's borders from its attributes, and shows a picture at
    # the width its tag gives (the screenshots are a whole 1024x768 screen).
    body = body.replace("<table>", '<table border="1" cellspacing="0" cellpadding="4">')
    return body.replace("<img ", '<img width="640" ')


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source = pathlib.Path(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    for old in output.glob("*.html"):
        old.unlink()
    missing = []
    for page in sorted(source.glob("*.md")):
        text = page.read_text(encoding="utf-8")
        title_match = re.search(r"^# (.+)$", text, re.MULTILINE)
        title = title_match[1].strip() if title_match else page.stem
        nav = "" if page.stem == "index" else '<p><a href="index.html">Conteúdo do manual</a></p>'
        (output / f"{page.stem}.html").write_text(
            PAGE.format(title=html.escape(title), nav=nav, body=convert(text, source)), encoding="utf-8")
        for image in re.findall(r"!\[[^\]]*\]\(([^)\s]+)\)", text):
            if not (source / image).is_file():
                missing.append(f"{page.name}: {image}")
    images = output / "imagens"
    if images.exists():
        shutil.rmtree(images)
    if (source / "imagens").is_dir():
        shutil.copytree(source / "imagens", images)
    if missing:
        print("manual: imagens ainda não tiradas (bash scripts/screenshots.sh --manual):", file=sys.stderr)
        for m in sorted(set(missing)):
            print("  " + m, file=sys.stderr)
    # The stamp the build looks at.
    (output / ".gerado").write_text("", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
