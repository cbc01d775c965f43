#pragma once

/// Loads the first lesson in the background and then shows it; it will end in the main menu. The caller shows
/// its veil meanwhile.
void startFirstLesson();
