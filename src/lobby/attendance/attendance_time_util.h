// The state of the timed attendance steps, which run on the device's clock. A step's `idx` is its row of
// `AttendanceTimeData`, and the step before it is the row before.
#pragma once

class AttendanceTimeUtil {
public:
    // Whether it has been taken since the last daily reset.
    static bool IsAdded(int idx);
    // 0 when its wait is over, or the step before has not been taken.
    static int RemainTimeSeconds(int idx);
    // Notes it as taken, grants its goods and shows them.
    static void Take(int idx);
};
