#pragma once
// Views of a feature's result: the main result, the unfolded result of a sheet-metal part, and, as a
// resolution setting only, the current view of the levels resolved.

enum QORZvrViewEnum : int { ZvrViewNone = 0, ZvrViewMain = 1, ZvrViewUnfolded = 2, ZvrViewCurrent = 4 };
