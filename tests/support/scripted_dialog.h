// What the scripted dialogs of the tests share: each dialog writes down the values it was
// opened with and answers with the next scripted change, a function that edits the values (and
// sets btv) as the user would; without one it gives the values back as they were opened (as
// closing the window by its box does).
#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace quvel::testing {

template <class T>
using DialogAnswer = std::function<void(T&)>;

template <class T>
T answerFromScript(std::vector<T>& opened, std::deque<DialogAnswer<T>>& script, T values) {
    opened.push_back(values);
    if (!script.empty()) {
        script.front()(values);
        script.pop_front();
    }
    return values;
}

// OK with the values as they stand.
template <class T>
void acceptAsIs(T& values) {
    values.btv = true;
}

}  // namespace quvel::testing
