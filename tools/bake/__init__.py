"""Turns the text sources in content/ into the files that the game loads."""
