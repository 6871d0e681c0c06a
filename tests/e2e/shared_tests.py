# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real program must do on any display server: a mixin for a
unittest.TestCase whose setUp starts self.program, a Veltrane that can type,
press and close."""

import pyatspi

from program import wait_for, walk

HOUSEHOLDS = "Population by Race"
HOURS = "Time-Use Choices"
GROWTH = "Dynamics of Social Capital (ACGR)"
MONEY = "Monetary Values of Soc. Cap: "
PROMPT = "Input County Name, for example, \"Adams County\":"


def cell(race, what=None):
    """A result cell by what it shows: cell("Black") holds households,
    cell("Black", "volunteering hours") their hours."""
    return f"{race} households, {what}" if what else f"{race} households"


class SharedTests:
    def test_start_state(self):
        p = self.program
        self.assertEqual(p.frame.name, "Veltrane")
        self.assertEqual(p.entry_text(), "County")
        self.assertEqual(p.entry.name, "County name")
        self.assertEqual(sorted(p.buttons), sorted([HOUSEHOLDS, HOURS, GROWTH, MONEY]))
        self.assertEqual(len(p.cells), 30)
        self.assertEqual(set(p.all_cells().values()), {""})
        labelled_by = [r for r in p.entry.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        self.assertEqual([r.getTarget(0).name for r in labelled_by], [PROMPT])
        labels = {n.name for n in walk(p.frame) if n.getRole() == pyatspi.ROLE_LABEL}
        for text in ("   Veltrane", PROMPT, "Socializing Hours", "Volunteering Hours", "Civic Obligations Hours"):
            self.assertIn(text, labels)

    def test_each_button_shows_its_figures(self):
        p = self.program
        p.type("Cook County")
        p.press(HOUSEHOLDS)
        p.wait_for_cell(cell("Other-races"), "299121")
        self.assertEqual(p.cell(cell("White")), "1192408")
        p.press(HOURS)
        p.wait_for_cell(cell("White", "socializing hours"), "1947600")
        self.assertEqual(p.cell(cell("Other-races", "civic obligations hours")), "0")
        p.type("Calhoun")
        p.press(GROWTH)
        p.wait_for_cell(cell("Black", "growth rate of volunteering hours"), "NA")
        self.assertEqual(p.cell(cell("White", "growth rate of socializing hours")), "-0.05")
        # An hour figure says it is derived, and from which households.
        hours = p.cells[cell("White", "socializing hours")].description
        self.assertIn("derived from white households: reference figure", hours)
        self.assertIn("Derived, not counted", hours)
        p.type("Henry County")
        p.press(MONEY)
        p.wait_for_cell(cell("White", "money value of socializing hours"), "$259,760")
        # Each panel kept its own county.
        self.assertEqual(p.cell(cell("White")), "1192408")
        self.assertEqual(p.cell(cell("White", "socializing hours")), "1947600")

    def test_growth_cell_taken_apart(self):
        """A growth cell's text stays as stored; its description takes the rate apart: the county's
        households' own change and the fixed minutes', the same in every county."""
        p = self.program
        p.type("Peoria")
        p.press(GROWTH)
        civic = cell("Black", "growth rate of civic obligations hours")
        p.wait_for_cell(civic, "0.53")
        said = p.cells[civic].description
        self.assertIn("About +0.5258 a year (stored as 0.53) = −0.0047 from its black households (12,116 → 11,835, "
                      "ln(11,835 ⁄ 12,116) ⁄ 5) + 0.5305 from the fixed minutes (16 → 227 minutes a household, "
                      "ln(227 ⁄ 16) ⁄ 5), the same in every county", said)
        self.assertTrue(said.startswith("Peoria County, Illinois: black households, growth rate of civic obligations "
                                        "hours, 2008–2012 to 2013–2017"), said)

    def test_unknown_county_changes_nothing(self):
        p = self.program
        p.type("Adams County")
        p.press(HOUSEHOLDS)
        p.wait_for_cell(cell("White"), "26035")
        before = p.all_cells()
        p.type("adams county")
        for button in (HOUSEHOLDS, HOURS, GROWTH, MONEY):
            p.press(button)
        # Once a later query shows, the earlier presses have run.
        p.type("Bond County")
        p.press(HOURS)
        p.wait_for_cell(cell("White", "socializing hours"), "9,563")
        after = p.all_cells()
        for description, text in before.items():
            if not description.endswith("hours"):
                self.assertEqual(after[description], text, description)

    def test_the_window_says_whose_figures_it_shows(self):
        p = self.program
        p.type("ford")
        p.press(HOUSEHOLDS)
        p.wait_for_status("Showing Crawford County, Illinois, 2013–2017")
        self.assertTrue(p.cell(cell("White")))

    def test_a_lookup_that_finds_nothing_says_so_and_offers_the_county(self):
        p = self.program
        p.type("Adams County")
        p.press(HOURS)
        p.wait_for_cell(cell("White", "socializing hours"), "42524")
        grid = p.extents()
        before = p.all_cells()

        p.type("saint clair")
        p.press(HOUSEHOLDS)
        p.wait_for_status("No county name contains “saint clair”. Still showing Adams County, Illinois.")
        self.assertEqual(p.all_cells(), before)
        offer = wait_for("the offer", lambda: p.showing(pyatspi.ROLE_PUSH_BUTTON, "Show St. Clair County"))
        # Nothing in the grid moved or changed: the offer is all that is new.
        after = p.extents()
        self.assertIn((pyatspi.ROLE_PUSH_BUTTON, offer.name), after)
        del after[(pyatspi.ROLE_PUSH_BUTTON, offer.name)]
        self.assertEqual(after, grid)

        p.press_node(offer)
        p.wait_for_status("Showing St. Clair County, Illinois, 2013–2017")
        self.assertEqual(p.entry_text(), "St. Clair County")
        self.assertNotEqual(p.cell(cell("White")), "")
        self.assertEqual(p.all_cells()[cell("White", "socializing hours")], "42524")

    def test_help_about_the_figures(self):
        p = self.program
        p.open_figures_help()
        dialog = wait_for("the help window", lambda: p.find_window(pyatspi.ROLE_DIALOG, "About the Figures"))
        # Its text, as a screen reader reads it.
        text = next(n for n in walk(dialog) if n.name == "About the Figures" and n.getRole() != pyatspi.ROLE_DIALOG)
        said = text.queryText().getText(0, -1)
        self.assertIn("× $8.25 an hour", said)
        # The survey behind the households, and the time-use survey's activities behind the hours.
        self.assertIn("American Community Survey", said)
        self.assertIn("American Time Use Survey", said)
        for code in ("T120101", "t150402", "t100201"):
            self.assertIn(code, said)

    def test_closing_the_window_ends_the_program(self):
        p = self.program
        p.close()
        self.assertEqual(p.process.wait(timeout=5), 0)
