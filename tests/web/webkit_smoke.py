#!/usr/bin/python3
"""The page in WebKit, the engine of every browser on an iPhone: it loads, converts "2 3/4" typed
key by key, and shows the window's error for an unreadable entry, leaving the other boxes alone;
it converts as the user types, never converts a result, selects a result clicked into, and a
reload shows the conversion again; an entry too long for the page's own thread is converted by its
worker; at a phone's sizes the Yards box and what to buy are in view after "2 3/4"; and all of it
without a breach of the page's Content-Security-Policy (the server, which sends the policy as a
header too, asks for a report of each; the page's own securitypolicyviolation events are read as
well).
Runs under an X server (xvfb-run): WebKitGTK's driver has no headless mode."""
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = Path(__file__).resolve().parents[2]
SITE = os.environ.get("PELLOWIND_SITE", str(ROOT / "build-web/site"))


def box_names(*lists):
    """The boxes by the names the site's build wrote from the engine's, in the lists' order."""
    version = re.search(r"const VERSION = '([0-9a-f]+)'",
                        (Path(SITE) / "sw.js").read_text(encoding="utf-8")).group(1)
    module = (Path(SITE) / "v" / version / "engine" / "box-names.js").read_text(encoding="utf-8")
    return [name for which in lists
            for name in re.findall(r"'(\w+)'", re.search(rf"^export const {which} = (\[.*\]);$",
                                                          module, re.MULTILINE).group(1))]


BOXES = box_names("ENTRY_BOXES", "ROUNDED_BOXES")
ROUNDED_BOXES = box_names("ROUNDED_BOXES")
TWO_AND_THREE_QUARTER_YARDS = ["2 3/4", "99", "2.5146099", "251.46099", "2 3/4", "99 ", "2.6", "251.5"]

results = {"passed": 0, "failed": 0}


def check(name, condition, detail=""):
    results["passed" if condition else "failed"] += 1
    print(("ok   " if condition else "FAIL ") + name + ("" if condition else f": {detail}"))


# A phone held upright, with its keyboard up, and held sideways.
PHONE_SIZES = [(360, 640), (360, 340), (640, 360)]

# The boxes, among those given, that are not wholly in the viewport or that something else covers
# at the centre or near a corner (inside the rounded corners; an entry box's own × belongs to it).
HIDDEN_FROM_VIEW = """
const view = window.visualViewport || { width: innerWidth, height: innerHeight };
return arguments[0].filter((id) => {
    const element = document.getElementById(id);
    const rect = element.getBoundingClientRect();
    if (rect.width === 0 || rect.height === 0 || rect.left < 0 || rect.top < 0
        || rect.right > view.width || rect.bottom > view.height)
        return true;
    const own = element.closest('.entry') || element;
    const inset = 4;
    return [[rect.left + rect.width / 2, rect.top + rect.height / 2],
            [rect.left + inset, rect.top + inset], [rect.right - inset, rect.top + inset],
            [rect.left + inset, rect.bottom - inset], [rect.right - inset, rect.bottom - inset]]
        .some(([x, y]) => !own.contains(document.elementFromPoint(x, y)));
});"""


def viewport(driver):
    return tuple(driver.execute_script("return [window.innerWidth, window.innerHeight]"))


def phone_view(driver, url, size):
    """At a phone's size, "2 3/4" typed in Yards leaves the Yards box and what to buy all in view,
    with nothing scrolled. The window is sized so that the page's viewport is the phone's."""
    shown = f"{size[0]}×{size[1]}"
    driver.set_window_size(*size)
    inner = viewport(driver)
    driver.set_window_size(2 * size[0] - inner[0], 2 * size[1] - inner[1])
    inner = viewport(driver)
    check(f"{shown}: the viewport is the phone's", inner == size, f"{inner[0]}×{inner[1]}")
    driver.get(url)
    box = lambda name: driver.find_element(By.ID, name)
    wait = WebDriverWait(driver, 60)
    wait.until(lambda d: not box("status").is_displayed())
    box("FromYards").click()
    box("FromYards").send_keys("2 3/4")
    wait.until(lambda d: box("Roundedcm").get_property("value") != "")
    rounded = [box(name).get_property("value") for name in ROUNDED_BOXES]
    check(f'{shown}: "2 3/4" yards rounded up', rounded == TWO_AND_THREE_QUARTER_YARDS[4:], rounded)
    hidden = driver.execute_script(HIDDEN_FROM_VIEW, ["FromYards"] + ROUNDED_BOXES)
    check(f"{shown}: the Yards box and what to buy are all in view and uncovered", hidden == [], hidden)
    scrolled = driver.execute_script("return [window.scrollX, window.scrollY]")
    check(f"{shown}: nothing scrolled", scrolled == [0, 0], scrolled)


def main():
    server = subprocess.Popen(["node", str(ROOT / "scripts/lib/static-server.mjs"), SITE, "0",
                               "--report"], stdout=subprocess.PIPE, text=True)
    url = re.search(r"http://\S+/", server.stdout.readline()).group(0)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    options.add_argument("--automation")
    # The browser's own toolbar would hold its window wider than a phone: a style of its own (read
    # from its configuration folder) lets its buttons and address entry shrink; the page is untouched.
    config = tempfile.TemporaryDirectory()
    (Path(config.name) / "gtk-3.0").mkdir()
    (Path(config.name) / "gtk-3.0" / "gtk.css").write_text(
        "window > box > *, window > box > * * { min-width: 0; padding: 0; margin: 0; }\n")
    os.environ["XDG_CONFIG_HOME"] = config.name
    try:
        driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    except BaseException:
        # No browser, no run: the server goes with it rather than outliving the script.
        server.kill()
        config.cleanup()
        raise
    try:
        wait = WebDriverWait(driver, 60)
        box = lambda name: driver.find_element(By.ID, name)
        values = lambda: [box(name).get_property("value") for name in BOXES]

        driver.get(url)
        wait.until(lambda d: not box("status").is_displayed())
        check("loads the engine", box("status").text == "")
        # Breaches the page itself sees, from now until it is left (read before each reload).
        seen = []
        watch = lambda: driver.execute_script(
            "window.violations = [];"
            "document.addEventListener('securitypolicyviolation', (e) =>"
            " window.violations.push(e.effectiveDirective + ' blocked ' + e.blockedURI));")
        watch()

        box("FromYards").click()
        box("FromYards").send_keys("2 3/4")
        box("FromYards").send_keys(Keys.ENTER)
        wait.until(lambda d: box("Roundedcm").get_property("value") != "")
        check('converts "2 3/4" yards', values() == TWO_AND_THREE_QUARTER_YARDS, values())

        box("FromMetres").click()
        box("FromMetres").send_keys(Keys.END, " abc")
        typed = values()
        box("FromMetres").send_keys(Keys.ENTER)
        wait.until(lambda d: box("ErrorBox").get_property("open"))
        check("shows the window's message", box("ErrorText").text == "Error in FromMetres box.",
              box("ErrorText").text)
        box("ErrorOK").click()
        wait.until(lambda d: not box("ErrorBox").get_property("open"))
        check("changes no box", values() == typed, values())
        focused = driver.execute_script("return document.activeElement.id")
        check("gives the box back its focus", focused == "FromMetres", focused)

        # As the user types, and what was typed never lost to a result.
        box("ClearBtn").click()
        box("FromMetres").click()
        box("FromMetres").send_keys("16.1")
        wait.until(lambda d: box("RoundedMetres").get_property("value") == "16.2")
        check('"16.1" typed in Metres shows "16.2" rounded up before any Enter',
              values()[7] == "1610.1", values())
        box("FromCentimetres").click()
        box("CalculateBtn").click()
        check("a click on Centimetres, then Calculate, rounds nothing up twice",
              values()[2] == "16.1" and values()[6] == "16.2" and values()[7] == "1610.1", values())
        box("FromInches").click()
        selected = driver.execute_script(
            "const b = document.getElementById('FromInches'); return [b.selectionStart, b.selectionEnd, b.value.length];")
        check("a click into a result selects it whole", selected[0] == 0 and selected[1] == selected[2], selected)
        box("FromInches").send_keys("45")
        box("FromInches").send_keys(Keys.ENTER)
        wait.until(lambda d: box("FromYards").get_property("value") == "1.25")
        check('typing into a result replaces it: Inches "45"', values()[1] == "45", values())
        box("FromInches").send_keys(Keys.BACKSPACE, Keys.BACKSPACE, "10⅝")
        wait.until(lambda d: box("RoundedInches").get_property("value") == "10 5/8")
        check('"10⅝" typed in Inches reads as 10 5/8', values()[1] == "10⅝", values())
        box("FromInches").send_keys(Keys.BACKSPACE, Keys.BACKSPACE, Keys.BACKSPACE, "45")
        wait.until(lambda d: box("FromYards").get_property("value") == "1.25")
        seen += driver.execute_script("return window.violations")
        driver.refresh()
        wait.until(lambda d: box("FromYards").get_property("value") == "1.25")
        watch()
        check("a reload shows the conversion again from the address", values()[1] == "45", values())

        # Pasted, as one input: leading zeros before 2.75 yards, too long to convert on the page.
        long_entry = "0" * 5000 + "2.75"
        box("ClearBtn").click()
        driver.execute_script(
            "const box = document.getElementById('FromYards');"
            "box.focus(); box.value = arguments[0];"
            "box.dispatchEvent(new InputEvent('input', { bubbles: true }));", long_entry)
        box("FromYards").send_keys(Keys.ENTER)
        wait.until(lambda d: box("Roundedcm").get_property("value") != "")
        check("converts a long entry in its worker",
              values() == [long_entry] + TWO_AND_THREE_QUARTER_YARDS[1:], values()[1:])

        seen += driver.execute_script("return window.violations")
        check("no breach of the policy, as the page saw it", seen == [], seen)
        # An inline script, which the policy must refuse: the check above could have failed.
        driver.execute_script(
            "const s = document.createElement('script'); s.textContent = 'window.ran = true';"
            "document.head.append(s);")
        wait.until(lambda d: d.execute_script("return window.violations.length") > 0)
        check("an inline script refused", driver.execute_script("return window.ran") is None and
              driver.execute_script("return window.violations")[0].startswith("script-src"),
              driver.execute_script("return window.violations"))

        for size in PHONE_SIZES:
            phone_view(driver, url, size)
    finally:
        driver.quit()
        config.cleanup()
        # The browser posts its reports as it goes: give the last ones a moment to arrive.
        time.sleep(1)
        server.terminate()
    reports = [line.strip() for line in server.communicate()[0].splitlines()
               if line.startswith("policy violation:")]
    # The one inline script above, reported once; nothing else.
    breaches = [line for line in reports if "inline" not in line]
    check("no breach of the policy reported to the server", breaches == [], breaches)
    check("the refused inline script reported to the server", len(reports) - len(breaches) == 1, reports)
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
