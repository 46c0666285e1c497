#!/usr/bin/python3
"""The handbook as the page's own HTML page: docs/handbuch.md, the text the window shows on F1,
written as handbuch.html beside index.html (German, its own small style, no script, nothing
fetched from elsewhere). Usage: handbook-page.py HANDBUCH.md OUTPUT.html"""

import html
import sys

import markdown

source, output = sys.argv[1:3]
with open(source, encoding="utf-8") as text:
    body = markdown.markdown(text.read(), extensions=["tables"], output_format="html")

STYLE = """
body { margin: 0 auto; max-width: 46em; padding: 1em 1.5em 3em; font: 16px/1.5 system-ui, sans-serif;
       color: #000; background: #fff; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 1.6em; }
table { border-collapse: collapse; } th, td { border: 1px solid #767676; padding: 0.2em 0.5em; text-align: left; }
pre { background: #f2f2f2; padding: 0.6em; white-space: pre-wrap; overflow-wrap: anywhere; }
a { color: #0645ad; }
@media (prefers-color-scheme: dark) {
  body { color: #f0f0f0; background: #1e1e1e; } pre { background: #2e2e2e; } a { color: #9ec5ff; }
  th, td { border-color: #a0a0a0; }
}
"""

with open(output, "w", encoding="utf-8") as page:
    page.write(f"""<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape("Labyrinth – Handbuch")}</title>
<style>{STYLE}</style>
</head>
<body>
<main>
{body}
</main>
<nav aria-label="Labyrinth"><p><a href="index.html">Zurück zum Labyrinth</a></p></nav>
</body>
</html>
""")
