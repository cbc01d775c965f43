"""The interface: buttons, boards, badges and everything else that frames the game."""

from art.interface.wordmark import logo

__all__ = ["logo"]
