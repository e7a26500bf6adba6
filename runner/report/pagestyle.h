#pragma once
// How the page looks: one style sheet in its head, so that nothing is fetched. Colours only
// repeat what the words say: a status, a failed line and an item not reached read the same
// without them. Kept free of <, > and &, which a style element in HTML does not unescape.
inline constexpr const char* ReportStyle = R"(
:root { color-scheme: light; --pass: #1a7f37; --fail: #c62828; --error: #a84d00; --skip: #5f6670;
        --line: #d6dbe1; --soft: #f4f6f8; --muted: #57606a; }
body { margin: 0; color: #1f2328; background: #fff;
       font: 15px/1.45 system-ui, 'Segoe UI', Roboto, 'Liberation Sans', Arial, sans-serif; }
header, main { max-width: 1240px; margin: 0 auto; padding: 0 24px; }
header { padding-top: 20px; }
h1 { font-size: 26px; margin: 0 0 10px; }
h2 { font-size: 20px; margin: 36px 0 10px; padding-bottom: 4px; border-bottom: 2px solid var(--line); }
h3 { font-size: 16px; margin: 18px 0 6px; }
a { color: #0550ae; }
nav a { margin-right: 14px; }
code, pre { font-family: 'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace; font-size: 13px; }
pre { background: var(--soft); border: 1px solid var(--line); padding: 10px 12px; overflow-x: auto; }
.verdict { font-size: 18px; font-weight: 600; margin: 0 0 12px; padding: 10px 14px; background: var(--soft);
           border-left: 6px solid var(--pass); }
.verdict.failed { border-left-color: var(--fail); }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 4px 18px; margin: 0 0 12px; }
dl.facts dt { font-weight: 600; color: var(--muted); }
dl.facts dd { margin: 0; overflow-wrap: anywhere; }
table { border-collapse: collapse; margin: 6px 0 18px; }
caption { text-align: left; font-weight: 600; padding: 4px 0 6px; }
th, td { border: 1px solid var(--line); padding: 5px 10px; text-align: left; vertical-align: top; }
thead th { background: var(--soft); }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
.status { display: inline-block; min-width: 5.6em; padding: 1px 6px; border-radius: 3px; color: #fff;
          font-size: 12px; font-weight: 700; letter-spacing: 0.04em; text-align: center; }
.status.passed { background: var(--pass); }
.status.failed { background: var(--fail); }
.status.error { background: var(--error); }
.status.not-run, .status.skipped { background: var(--skip); }
p.why { margin: -4px 0 12px; font-weight: 600; }
p.gate .status { margin-right: 6px; }
h2 .status { vertical-align: 3px; margin-right: 8px; }
p.about { color: var(--muted); margin: 0 0 8px; }
ul.failures { padding-left: 20px; }
ul.failures li { margin-bottom: 6px; }
.state { display: block; color: var(--muted); }
svg.timeline { display: block; width: 100%; max-width: 1200px; height: auto; border: 1px solid var(--line); }
p.files a { margin-right: 14px; }
table.steps { border: 1px solid var(--line); min-width: 50%; }
table.steps th, table.steps td { border: 0; padding: 0 10px; }
table.steps tbody th { color: var(--muted); font-weight: 400; text-align: right; width: 3em; }
table.steps td { white-space: pre-wrap; font-family: 'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas,
                 monospace; font-size: 13px; }
table.steps td.mark { font-family: inherit; }
table.steps tr.failed { background: #fdecea; }
table.steps tr.failed td.mark { color: var(--fail); font-weight: 700; }
td.item small { display: block; color: var(--muted); }
td.missed { background: #fff1e0; font-weight: 600; }
td.missed small { color: #8a3b00; }
td.same { color: var(--muted); text-align: center; }
div.tables { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 0 28px; }
)";
