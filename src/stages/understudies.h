#pragma once

#include <string>
#include <vector>

namespace quorbel {

// Until every day has a room of its own, one without borrows the made stage of the same theme
// and palette whose target is nearest its own. Gives that stage's name from among `made`, or
// nothing. The landing screen
// stands in for the cutscene to which the exit burger leads.
std::string understudy_for(const std::string& room, const std::vector<std::string>& made);

}  // namespace quorbel
