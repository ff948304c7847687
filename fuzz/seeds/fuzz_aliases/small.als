\DIXIE/leaf=true rec=1
\GROUP
 \SUB/leaf=true rec=2
\OPENER/leaf=true rec=2
<END>
::
DIXIE GRAND
<END>
::
HEADS SQUARE THRU 4
SWING THRU
<END>

=====
OPENER
DIXIE CRAZY
X WHILE OPENER
SUB SUB SUB
