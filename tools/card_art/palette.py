# SPDX-License-Identifier: GPL-3.0-or-later
"""The deck's colours: warm inks on cream card stock."""

CARD = "#fbf2dc"        # card stock
CARD_EDGE = "#6b4a2e"   # thin border round the card
INK = "#3a2414"         # outlines

GOLD = "#e9b53c"
GOLD_LIGHT = "#fbe08a"
GOLD_DARK = "#a8761c"
RED = "#c4372a"
RED_DARK = "#85231a"
BLUE = "#2f5fa3"
BLUE_LIGHT = "#8fb5e3"
BLUE_DARK = "#1d3d70"
STEEL = "#cfe0f2"
GREEN = "#3f8f3f"
GREEN_LIGHT = "#8cc46a"
GREEN_DARK = "#275f2a"
WOOD = "#b06f35"
WOOD_LIGHT = "#dca064"
WOOD_DARK = "#6e4020"
SKIN = "#f3cfa6"
SKIN_SHADE = "#d9a77c"
HAIR = "#6a3d1e"
WHITE = "#fffaf0"
TABLE = "#007000"       # the table green behind the title

# Ink of each suit's corner index, dark enough to read small: Denari, Coppe, Bastoni, Spade.
SUIT_INK = {1: "#a36a00", 2: "#b3241b", 3: "#2b7330", 4: "#24508f"}
