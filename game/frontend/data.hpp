#pragma once
// One page of the level picker's list, numbered from 1.
struct Data {
    int Page = 0;
};
