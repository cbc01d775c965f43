#pragma once

/// The result of one race, which the race hands to the result screen.
struct _LevelCompleteData {
    /// In seconds, without the pauses.
    float time = 0;

    /// Left at 0 by the race: the result screen works the score out.
    float points = 0;
    float distance = 0;

    /// Cars that were wrecked after the player had touched them, and the sum of their penalties.
    int destroyedCars = 0;
    float penalty = 0;

    float bonus = 0;
    int items = 0;

    bool operator==(const _LevelCompleteData&) const = default;
};
