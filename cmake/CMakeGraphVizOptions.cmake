# What cmake/module_graph.sh draws: our modules and the app, without outside libraries.
set(GRAPHVIZ_GRAPH_NAME "modules")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^recast$")
