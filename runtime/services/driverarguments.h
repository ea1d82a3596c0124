#pragma once

// The key drivers take one option, "--locale NAME", which makes NAME the default locale for all
// number and time texts; without it they follow the user's locale. False for any other argument.
bool applyDriverArguments(int argc, char **argv);
